#pragma once
// Full-screen video adverts with placements ("rewardedVideo", "video") and a result callback.
#include <functional>
#include <string>

namespace Ads {
enum class Result { Finished, Skipped, Failed };
const char* ResultName(Result r);

void Initialize(const std::string& gameId);
bool IsInitialized();
bool IsReady(const std::string& placement);
// "ready", "not ready" or "no fill"; what the placement reports to the game.
std::string PlacementState(const std::string& placement);
// Shows the advert; the result arrives on a later frame, on the main thread.
void Show(const std::string& placement, std::function<void(Result)> onResult);

// How the local service answers: headless scripts say it ("ads finished|skipped|failed|unready"),
// the window shows a countdown screen.
enum class Answer { Finished, Skipped, Failed, Unready };
void SetAnswer(Answer a);
Answer CurrentAnswer();
// The window replaces how a shown advert is presented; it must call done(result) once.
using Presenter = std::function<void(const std::string& placement, std::function<void(Result)> done)>;
void SetPresenter(Presenter p);
void Reset();
}  // namespace Ads
