/*
 * Answers ad requests inside the process. Show traces the request and wraps the caller's callback
 * so that the result is traced before it is delivered, then either hands over to the presenter or
 * derives a result from the configured answer and posts it to the runtime.
 */
#include "platform/services/ads.h"

#include "platform/runtime.h"
#include "platform/trace.h"

namespace Ads {
namespace {
bool initialized = false;
Answer answer = Answer::Finished;
Presenter presenter;

Result ResultFor(Answer a) {
    switch (a) {
        case Answer::Skipped: return Result::Skipped;
        case Answer::Failed: return Result::Failed;
        default: return Result::Finished;
    }
}
}  // namespace

const char* ResultName(Result r) {
    switch (r) {
        case Result::Finished: return "finished";
        case Result::Skipped: return "skipped";
        case Result::Failed: return "failed";
    }
    return "failed";
}

void Initialize(const std::string& gameId) {
    Trace::Emit("ad", "init " + Trace::Quote(gameId));
    initialized = true;
}
bool IsInitialized() { return initialized; }

bool IsReady(const std::string&) { return initialized && answer != Answer::Unready; }

std::string PlacementState(const std::string& placement) { return IsReady(placement) ? "ready" : "not ready"; }

void Show(const std::string& placement, std::function<void(Result)> onResult) {
    Trace::Emit("ad", "show " + placement);
    auto done = [placement, onResult](Result r) {
        Trace::Emit("ad", "result " + placement + " " + ResultName(r));
        if (onResult) onResult(r);
    };
    if (presenter) {
        presenter(placement, done);
        return;
    }
    // Unready never reaches ResultFor: IsReady is false for it, as it is before Initialize, so
    // both give Failed.
    Result r = IsReady(placement) ? ResultFor(answer) : Result::Failed;
    // Posted rather than called, so the callback does not run inside Show.
    Runtime::Get().Post([done, r] { done(r); });
}

void SetAnswer(Answer a) { answer = a; }
Answer CurrentAnswer() { return answer; }
void SetPresenter(Presenter p) { presenter = std::move(p); }
void Reset() {
    initialized = false;
    answer = Answer::Finished;
}
}  // namespace Ads
