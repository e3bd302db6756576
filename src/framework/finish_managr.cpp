/*
 * Ends a stage by recording its outcome in static flags and then leaving the scene. Each public
 * entry point starts a sequence that sets its flag, emits a trace, waits, and then moves on. Clear
 * and the failures go to "EndScene", while the all-clear leaves through FadeManager. Being static,
 * the flags survive the scene change, and they stay set until the next Awake or boot reset clears
 * them.
 */
#include "framework/finish_managr.h"

#include "platform/app_state.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/trace.h"
#include "services/banner_ad.h"
#include "shell/fade_manager.h"
#include "shell/sound_controller.h"

bool FinishManagr::gameClear = false;
bool FinishManagr::gameAllClear = false;
bool FinishManagr::gameFailed1 = false, FinishManagr::gameFailed2 = false, FinishManagr::gameFailed3 = false,
     FinishManagr::gameFailed4 = false, FinishManagr::gameFailed5 = false, FinishManagr::gameFailed6 = false,
     FinishManagr::gameFailed7 = false, FinishManagr::gameFailed8 = false, FinishManagr::gameFailed9 = false,
     FinishManagr::gameFailed10 = false, FinishManagr::gameFailed11 = false, FinishManagr::gameFailed12 = false,
     FinishManagr::gameFailed13 = false, FinishManagr::gameFailed14 = false, FinishManagr::gameFailed15 = false;

namespace {
ResetOnBoot reset([] { FinishManagr::ClearAll(); });
}

// Turns a failure number into its flag: 1 gives flags[0] and 15 gives flags[14], while 0 or 16
// gives null.
bool* FinishManagr::FailedFlag(int kind) {
    static bool* const flags[] = {&gameFailed1,  &gameFailed2,  &gameFailed3,  &gameFailed4,  &gameFailed5,
                                  &gameFailed6,  &gameFailed7,  &gameFailed8,  &gameFailed9,  &gameFailed10,
                                  &gameFailed11, &gameFailed12, &gameFailed13, &gameFailed14, &gameFailed15};
    return kind >= 1 && kind <= 15 ? flags[kind - 1] : nullptr;
}

void FinishManagr::ClearAll() {
    gameClear = false;
    gameAllClear = false;
    // Stays within 1 to 15, so the unchecked dereference never meets null; keep this bound in step
    // with the table.
    for (int k = 1; k <= 15; ++k) *FailedFlag(k) = false;
}

// Wipes outcomes left by the previous stage, and reads "Tegami" once; later changes to the saved
// value do not affect AllClear.
void FinishManagr::Awake() {
    ClearAll();
    tegamiCount = Prefs::GetInt("Tegami", 0);
}

void FinishManagr::ClearGame() { StartSequence(Clear()); }
void FinishManagr::failedGame1() { StartSequence(Failed1()); }
void FinishManagr::failedGame2() { StartSequence(Failed2()); }
void FinishManagr::failedGame3() { StartSequence(Failed3()); }
void FinishManagr::failedGame4() { StartSequence(Failed4()); }
void FinishManagr::failedGame5() { StartSequence(Failed5()); }
void FinishManagr::failedGame6() { StartSequence(Failed6()); }
void FinishManagr::failedGame7() { StartSequence(Failed7()); }
void FinishManagr::failedGame8() { StartSequence(Failed8()); }
void FinishManagr::failedGame9() { StartSequence(Failed9()); }
void FinishManagr::failedGame10() { StartSequence(Failed10()); }
void FinishManagr::failedGame11() { StartSequence(Failed11()); }
void FinishManagr::failedGame12() { StartSequence(Failed12()); }
void FinishManagr::failedGame13() { StartSequence(Failed13()); }
void FinishManagr::failedGame14() { StartSequence(Failed14()); }
void FinishManagr::failedGame15() { StartSequence(Failed15()); }
void FinishManagr::AllClearGame() { StartSequence(AllClear()); }

Sequence FinishManagr::Failed1() { return Failed(1); }
Sequence FinishManagr::Failed2() { return Failed(2); }
Sequence FinishManagr::Failed3() { return Failed(3); }
Sequence FinishManagr::Failed4() { return Failed(4); }
Sequence FinishManagr::Failed5() { return Failed(5); }
Sequence FinishManagr::Failed6() { return Failed(6); }
Sequence FinishManagr::Failed7() { return Failed(7); }
Sequence FinishManagr::Failed8() { return Failed(8); }
Sequence FinishManagr::Failed9() { return Failed(9); }
Sequence FinishManagr::Failed10() { return Failed(10); }
Sequence FinishManagr::Failed11() { return Failed(11); }
Sequence FinishManagr::Failed12() { return Failed(12); }
Sequence FinishManagr::Failed13() { return Failed(13); }
Sequence FinishManagr::Failed14() { return Failed(14); }
Sequence FinishManagr::Failed15() { return Failed(15); }

// The flag is set before the wait, so other code can see the outcome while the scene is still
// running.
Sequence FinishManagr::Clear() {
    gameClear = true;
    Trace::Emit("outcome", "clear");
    co_await Wait(1);
    if (BannerAd::Instance()) BannerAd::Instance()->StopAd();
    SceneManager::LoadScene("EndScene");
}

// Shared body of the numbered failures. kind must be 1 to 15, as the result of FailedFlag is not
// checked; it is passed by value, so it remains valid across the wait.
Sequence FinishManagr::Failed(int kind) {
    *FailedFlag(kind) = true;
    Trace::Emit("outcome", "failed " + std::to_string(kind));
    co_await Wait(1);
    if (BannerAd::Instance()) BannerAd::Instance()->StopAd();
    SceneManager::LoadScene("EndScene");
}

Sequence FinishManagr::AllClear() {
    gameAllClear = true;
    Trace::Emit("outcome", "allclear");
    co_await Wait(1);
    if (SoundController::instance) SoundController::instance->StopAllMusic();
    // Only a count of exactly 1 selects 37; 0, 2 or more selects 35.
    FadeManager::FadeOut(tegamiCount == 1 ? 37 : 35);
}
