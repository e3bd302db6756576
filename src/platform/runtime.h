#pragma once
// The runtime: owns the loaded scenes and runs frames in a fixed order.
//   1 triggers  2 pointer events  3 Start and Update  4 sequences, animators, tweens
//   5 scene changes  6 render (by the caller)
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

class Animator;

struct PointerEvent {
    enum Kind { Press, Move, Release } kind;
    Vec2 screen;  // screen pixels, origin bottom-left, y up
};

class Runtime {
public:
    static Runtime& Get();

    // Forget every scene and object and start over at time 0 (a fresh app).
    void Reset();
    // One frame of dt seconds.
    void Frame(double dt);
    // Loads a scene right now, outside a frame (boot, script "load").
    void LoadNow(int buildIndex);

    double time = 0;        // frame time in seconds
    double deltaTime = 0;
    long frame = 0;
    long framesRun = 0;       // every frame since the process started, across boots (benchmarks)
    int screenWidth = 1080;   // pixels
    int screenHeight = 1920;
    // Tells the started components when the screen size differs from the last one they
    // heard of (OnScreenResize). Every frame does it first; so does a screenshot of
    // another size, before and after it draws.
    void NoteScreenSize();

    void QueuePointer(PointerEvent e) { pointerQueue_.push_back(e); }
    Vec2 pointerScreen;       // last pointer position
    bool pointerDown = false;
    bool pointerJustReleased = false;

    // Scenes.
    const std::vector<std::unique_ptr<Scene>>& Loaded() const { return loaded_; }
    Scene* Active() const { return active_; }
    Scene& Kept() { return *kept_; }
    bool Building() const { return building_ > 0; }

    // Bookkeeping used by the engine parts.
    std::uint64_t NextOrder() { return ++order_; }
    void RegisterComponent(Component* c);
    void AwakeNow(Component* c);
    void NoteActivated();  // an object became active in the hierarchy
    void OnObjectDeactivated(GameObject* o);
    void OnComponentDestroyed(Component* c);
    void OnObjectDestroyed(GameObject* o);
    void StartSequence(Component* owner, Sequence seq);
    void StopSequences(Component* owner);
    void RequestLoad(int buildIndex, bool additive);
    void RequestUnload(const std::string& name);
    void RequestPurge(GameObject* o) { purge_.push_back(o->Id()); }

    // The object hit by a press at a design-space point, or null.
    GameObject* HitTest(Vec2 world) const;
    // Every object in draw order (bottom first), active in hierarchy.
    std::vector<GameObject*> DrawOrder() const;

    void ApplicationPause(bool paused);

    // The frame time before which no frame can change anything unless the player acts or
    // the screen changes size: every started component idle, no tween, no scene change or
    // callback pending, no trigger contact, no sequence waiting on a condition. Timed waits
    // and animator keys give the deadline (infinity when none); the current time when the
    // next frame may do something. The window sleeps through such frames and runs them
    // undrawn when it wakes, so the clock and every frame count stay as stepped.
    double QuietUntil() const;

    // Seedable uniform random integers.
    void Seed(std::uint32_t seed) { rng_.seed(seed); }
    int RandomRange(int minInclusive, int maxExclusive);

    // Hook for ad results and other callbacks that arrive between frames.
    void Post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

private:
    Runtime();
    void BuildScene(int buildIndex, bool additive);
    void AwakePending();
    void RunPointer();
    void Drag(GameObject* held);
    void RunUpdates();
    void RunSequences();
    void ApplySceneChanges();
    void CollectGarbage();
    void SweepSequences();

    struct Running {
        Component* owner;
        Sequence seq;
        bool cancelled = false;
        bool running = false;
    };
    struct Pending {
        int buildIndex;
        bool additive;
    };

    std::vector<std::unique_ptr<Scene>> loaded_;
    Scene* active_ = nullptr;
    std::unique_ptr<Scene> kept_;
    std::vector<Component*> components_;     // creation order; null when gone
    size_t holes_ = 0;
    // A component may be waiting to start: one was awoken or an object became active since
    // the last Start pass, or one awoken is not enabled (a plain field, so looked at again).
    bool startPending_ = true;
    // Started components whose Update is their own, in creation order (null once gone
    // while the updates run): the rest have nothing to do each frame.
    std::vector<Component*> updaters_;
    bool updating_ = false;
    std::vector<Component*> toAwake_;
    std::vector<std::unique_ptr<Running>> sequences_;
    std::deque<PointerEvent> pointerQueue_;
    std::vector<Pending> pendingLoads_;
    std::vector<std::pair<std::string, int>> pendingUnloads_;  // name, frames to go
    std::vector<std::uint64_t> purge_;
    std::vector<std::function<void()>> posted_;
    int notedWidth_ = 0, notedHeight_ = 0;
    GameObject* pressed_ = nullptr;
    std::uint64_t pressedId_ = 0;
    std::uint64_t order_ = 0;
    int building_ = 0;
    std::mt19937 rng_{12345};
};

namespace Time {
inline double time() { return Runtime::Get().time; }
inline double deltaTime() { return Runtime::Get().deltaTime; }
}  // namespace Time

namespace Random {
// Uniform in [minInclusive, maxExclusive).
inline int Range(int minInclusive, int maxExclusive) { return Runtime::Get().RandomRange(minInclusive, maxExclusive); }
}  // namespace Random
