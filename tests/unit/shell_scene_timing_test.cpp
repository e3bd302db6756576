// What scripts cannot see of the scene changes: how white the fade is on the way, and
// that the transition scene hands over to the stage exactly 2 s after it starts.
#include <unistd.h>

#include <filesystem>

#include "engine_fixture.h"
#include "platform/paths.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "scenes/registry.h"
#include "shell/fade_manager.h"

namespace {
class SceneTimingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test programs running side by side out of each other's saves.
        dir = std::filesystem::temp_directory_path() / ("mewdrift-shell-timing-" + std::to_string(::getpid()));
        Paths::SetDataDir(dir.string());
        Prefs::Open(dir.string());
    }
    void TearDown() override {
        // Closed before the folder is removed, so Prefs no longer works in a folder that is gone.
        Prefs::Close();
        EngineTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    static std::string Active() { return Runtime::Get().Active()->name; }
    std::filesystem::path dir;
};

TEST_F(SceneTimingTest, FadeIsWhiteAfterAFifthOfASecondAndLoadsAfterFourFifths) {
    BuildList::Register(50, "From", [](Scene&) {});
    BuildList::Register(51, "To", [](Scene&) {});
    Runtime::Get().LoadNow(50);
    Frames(3);
    FadeManager::FadeOut(51);
    ASSERT_NE(FadeManager::fadeImage, nullptr);
    EXPECT_TRUE(FadeManager::fadeImage->raycastTarget);
    EXPECT_FLOAT_EQ(FadeManager::fadeImage->color.a, 0);
    // At 60 frames a second the fade takes 12 frames, so 6 of them give half white.
    Frames(6);
    EXPECT_NEAR(FadeManager::fadeImage->color.a, 0.5, 1e-3);
    Frames(6);
    EXPECT_NEAR(FadeManager::fadeImage->color.a, 1, 1e-3);
    // 6 + 6 + 35 makes 47 frames. The load comes on the 48th, at 48/60 = 0.8 s.
    Frames(35);
    EXPECT_EQ(Active(), "From");
    Frames(1);
    EXPECT_EQ(Active(), "To");
    // The overlay went with its scene: the next fade builds a new one.
    EXPECT_EQ(FadeManager::fadeImage, nullptr);
}

TEST_F(SceneTimingTest, ASecondFadeRestartsFromTransparentWithTheNewTarget) {
    BuildList::Register(50, "From", [](Scene&) {});
    BuildList::Register(51, "To", [](Scene&) {});
    BuildList::Register(52, "Other", [](Scene&) {});
    Runtime::Get().LoadNow(50);
    Frames(3);
    FadeManager::FadeOut(51);
    // Half a second in: already white since frame 12, with the load of scene 51 still 18 frames
    // away.
    Frames(30);
    Image* overlay = FadeManager::fadeImage;
    EXPECT_FLOAT_EQ(overlay->color.a, 1);
    FadeManager::FadeOut(52);
    // The same overlay, cleared again.
    EXPECT_EQ(FadeManager::fadeImage, overlay);
    EXPECT_FLOAT_EQ(overlay->color.a, 0);
    EXPECT_EQ(FadeManager::nextScene, 52);
    // The 48 frames count anew from the second call. A first countdown still running would change
    // the scene after 18 of them.
    Frames(47);
    EXPECT_EQ(Active(), "From");
    Frames(1);
    EXPECT_EQ(Active(), "Other");
    // Long enough for a late load of the first target to show up.
    Frames(60);
    EXPECT_EQ(Active(), "Other");
}

TEST_F(SceneTimingTest, TransitionLoadsTheSavedStageTwoSecondsAfterItStarts) {
    RegisterGameScenes();
    // An empty scene takes the place of a stage, registered after the game's own list so that it
    // is added to it.
    BuildList::Register(99, "Stage99", [](Scene&) {});
    Prefs::SetInt("STAGE", 99);
    Runtime::Get().LoadNow(BuildList::IndexOf("SeniScene"));
    Frames(1);  // Start
    EXPECT_TRUE(Traced("event EN_Stage99"));
    // The frame that ran Start is not counted: 119 more stay in the scene, and the 120th, 2 s
    // after Start, changes it.
    Frames(119);
    EXPECT_EQ(Active(), "SeniScene");
    Frames(1);
    EXPECT_EQ(Active(), "Stage99");
}
}  // namespace
