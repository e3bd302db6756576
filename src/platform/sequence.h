#pragma once
// Timed sequences: C++20 coroutines resumed by the runtime once per frame.
//
//   Sequence Stage2Manager::Suucess() { panel->SetActive(true); co_await Wait(0.5); ... }
//   StartSequence(Suucess());   // runs at once up to its first wait
//
// A wait of d seconds started at frame time t ends on the first frame whose time is
// >= t + d - 1e-9, and never on the frame it was started. `co_await Other()` runs a
// nested sequence to its end before carrying on.
//
// A nested sequence's start and end hand over through the root's `next` and Resume's loop
// rather than by symmetric transfer, which WebAssembly can do only with tail calls.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What the outermost sequence is waiting for; shared by its nested sequences.
    struct WaitState {
        std::coroutine_handle<> resume;  // the innermost suspended frame
        std::coroutine_handle<> next;    // a frame a nested start or end hands over to
        double until = 0;                // frame time to reach
        long startFrame = 0;             // never resumed on this frame
        std::function<bool()> predicate; // or a condition
        bool done = false;
    };

    struct promise_type {
        WaitState own;
        WaitState* root = &own;
        std::coroutine_handle<> continuation;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct Final {
            bool await_ready() noexcept { return false; }
            void await_suspend(Handle h) noexcept {
                auto& p = h.promise();
                if (p.continuation) {
                    p.root->resume = p.continuation;
                    p.root->next = p.continuation;
                    return;
                }
                p.own.done = true;
            }
            void await_resume() noexcept {}
        };
        Final final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.promise().own.done; }
    WaitState& State() { return handle_.promise().own; }
    // Runs the sequence from its start up to its first wait.
    void Begin() {
        handle_.promise().own.resume = handle_;
        Resume(handle_.promise().own);
    }
    // Resumes the innermost suspended frame of the sequence whose state is `root`, and the
    // frames handed over to after it, up to the next wait or the end.
    static void Resume(WaitState& root) {
        root.next = root.resume;
        while (root.next) std::exchange(root.next, {}).resume();
    }

    // `co_await Nested()`: run the nested sequence at once, carry on when it ends.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> parent) noexcept {
            child.promise().continuation = parent;
            WaitState* root = parent.promise().root;
            child.promise().root = root;
            root->resume = child;
            root->next = child;
        }
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{handle_}; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace SequenceClock {
// Frame time and frame number as the runtime sees them.
double Now();
long Frame();
}  // namespace SequenceClock

struct WaitAwaiter {
    double seconds = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) {
        Sequence::WaitState* root = h.promise().root;
        root->resume = h;
        root->until = SequenceClock::Now() + seconds;
        root->startFrame = SequenceClock::Frame();
        root->predicate = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

inline WaitAwaiter Wait(double seconds) { return WaitAwaiter{seconds, {}}; }
inline WaitAwaiter NextFrame() { return WaitAwaiter{0, {}}; }
// g++ 12 mis-destroys a lambda temporary written inside a `co_await` expression when the
// sequence is destroyed while suspended there (a scene unloaded mid-wait). Capture only
// pointers or plain values in such a lambda, or build the awaiter first:
//   auto ready = Until([request] { return request->done; });
//   co_await ready;
inline WaitAwaiter Until(std::function<bool()> pred) { return WaitAwaiter{0, std::move(pred)}; }
