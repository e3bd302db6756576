// The outcome controller, the rooms and the pause menu in a fixture stage scene.
#include <utility>

#include "framework/hinto_manager.h"
#include "framework_fixture.h"
#include "services/banner_ad.h"
#include "shell/fade_manager.h"
#include "shell/lang_manager.h"

namespace {
constexpr int stage2 = 4, stage22 = 24, stage30 = 32;
}

TEST_F(FrameworkTest, OutcomeFlagIsSetAtTheCallAndTheResultSceneFollowsOneSecondLater) {
    struct Case {
        void (FinishManagr::*call)();
        bool* flag;
        const char* trace;
    };
    const Case cases[] = {
        {&FinishManagr::ClearGame, &FinishManagr::gameClear, "outcome clear"},
        {&FinishManagr::failedGame1, &FinishManagr::gameFailed1, "outcome failed 1"},
        {&FinishManagr::failedGame15, &FinishManagr::gameFailed15, "outcome failed 15"},
    };
    RegisterStage(stage2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        Load(stage2);
        (Obj("FinishManagr").GetComponent<FinishManagr>()->*c.call)();
        EXPECT_TRUE(*c.flag);
        EXPECT_TRUE(Traced(c.trace));
        Frames(59);
        EXPECT_EQ(SceneName(), "Stage2");
        Frames(1);
        EXPECT_EQ(SceneName(), "EndScene");
        EXPECT_TRUE(*c.flag);  // the result scene reads it
    }
}

TEST_F(FrameworkTest, TheNextStageSceneClearsFlagsTheResultSceneLeftSet) {
    RegisterStage(stage2);
    Load(stage2);
    Obj("FinishManagr").GetComponent<FinishManagr>()->failedGame3();
    Seconds(1);
    ASSERT_EQ(SceneName(), "EndScene");
    FinishManagr::gameClear = true;
    Load(stage2);
    EXPECT_FALSE(FinishManagr::gameFailed3);
    EXPECT_FALSE(FinishManagr::gameClear);
}

TEST_F(FrameworkTest, TheBottomBannerGoesJustBeforeTheResultSceneButStaysOnTheWayIntoTheEnding) {
    RegisterStage(stage2);
    RegisterStage(stage30);
    Load(stage2);
    Runtime::Get().Active()->Create("BannerAd").AddComponent<BannerAd>();  // kept, as the title places it
    Frames(1);
    ASSERT_TRUE(Traced("banner bottom show"));
    Obj("FinishManagr").GetComponent<FinishManagr>()->failedGame6();
    Frames(59);
    EXPECT_EQ(TraceLine("banner bottom hide"), -1);
    Frames(1);
    const int hide = TraceLine("banner bottom hide");
    ASSERT_GE(hide, 0);
    EXPECT_LT(hide, TraceLine("scene EndScene"));

    Load(stage30);
    BannerAd::Instance()->ShowAd();
    Trace::Clear();
    Obj("FinishManagr").GetComponent<FinishManagr>()->AllClearGame();
    Seconds(2);
    ASSERT_EQ(Runtime::Get().Active()->buildIndex, 35);
    EXPECT_EQ(TraceLine("banner bottom hide"), -1);
}

TEST_F(FrameworkTest, AllClearFadesIntoTheRouteTheLetterChoseWhenTheSceneWasCreated) {
    struct Case {
        int tegamiAtCreation, tegamiLater, route;
    };
    const Case cases[] = {{0, 0, 35}, {1, 1, 37}, {2, 2, 35}, {1, 0, 37}, {0, 1, 35}};
    RegisterStage(stage30);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Tegami " << c.tegamiAtCreation << " then " << c.tegamiLater);
        Prefs::SetInt("Tegami", c.tegamiAtCreation);
        Load(stage30);
        Prefs::SetInt("Tegami", c.tegamiLater);
        Obj("FinishManagr").GetComponent<FinishManagr>()->AllClearGame();
        EXPECT_TRUE(FinishManagr::gameAllClear);
        EXPECT_TRUE(Traced("outcome allclear"));
        Seconds(1);
        EXPECT_TRUE(FadeManager::isFadeOut);
        EXPECT_EQ(FadeManager::nextScene, c.route);
        Seconds(1);
        EXPECT_EQ(Runtime::Get().Active()->buildIndex, c.route);
    }
}

TEST_F(FrameworkTest, ArrowsAtSceneStartFollowTheBuildIndex) {
    struct Case {
        int index;
        bool left, right;
    };
    // The scene authors both arrows active.
    const Case cases[] = {{3, false, false},  {12, false, false}, {15, false, false}, {17, false, false},
                          {27, false, false}, {31, false, false}, {13, false, true},  {14, false, true},
                          {16, false, true},  {32, false, true},  {stage22, true, true}, {2, false, true},
                          {33, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        RegisterStage(c.index);
        Load(c.index);
        EXPECT_EQ(Active("ButtonLeft"), c.left);
        EXPECT_EQ(Active("ButtonRight"), c.right);
    }
}

TEST_F(FrameworkTest, Stage22HasARoomOnEachSideOfTheCentre) {
    RegisterStage(stage22);
    Load(stage22);
    struct Step {
        const char* arrow;
        Vec3 walls;
        bool left, right;
    };
    const Step steps[] = {{"ButtonLeft", {1500, 0, 0}, false, true},
                          {"ButtonRight", {0, 0, 0}, true, true},
                          {"ButtonRight", {-1500, 0, 0}, true, false}};
    for (const Step& s : steps) {
        TapOn(s.arrow);
        EXPECT_EQ(Obj("PanleWalls").localPosition, s.walls);
        EXPECT_EQ(Active("ButtonLeft"), s.left);
        EXPECT_EQ(Active("ButtonRight"), s.right);
    }
}

TEST_F(FrameworkTest, OtherStreetsHideTheLeftArrowAgainInTheCentreAndRoomsWrapAround) {
    RegisterStage(13);
    Load(13);
    TapOn("ButtonRight");
    EXPECT_EQ(Obj("PanleWalls").localPosition, Vec3(-1500, 0, 0));
    TapOn("ButtonLeft");
    EXPECT_EQ(Obj("PanleWalls").localPosition, Vec3(0, 0, 0));
    EXPECT_FALSE(Active("ButtonLeft"));
    EXPECT_TRUE(Active("ButtonRight"));

    // Past the right room is the left one, and the other way round.
    CanvusUI* ui = Obj("CanvusUI").GetComponent<CanvusUI>();
    TapOn("ButtonRight");
    ui->OnButton();
    TapOn("ButtonRight");
    EXPECT_EQ(Obj("PanleWalls").localPosition, Vec3(1500, 0, 0));
    ui->OnButton();
    TapOn("ButtonLeft");
    EXPECT_EQ(Obj("PanleWalls").localPosition, Vec3(-1500, 0, 0));

    ui->OffButton();
    EXPECT_FALSE(Active("ButtonLeft"));
    EXPECT_FALSE(Active("ButtonRight"));
}

TEST_F(FrameworkTest, PauseMenuStaysShutWhileTheHintMenuIsOpen) {
    RegisterStage(stage2);
    Load(stage2);
    HintoManager::onHinto = true;
    Trace::Clear();
    TapOn("PoseManager/PoseButton");
    EXPECT_FALSE(Active("PoseManager/poseMenu"));
    EXPECT_FALSE(PoseManager::onPose);
    EXPECT_FALSE(Traced("sfx click"));

    HintoManager::onHinto = false;
    TapOn("PoseManager/PoseButton");
    EXPECT_TRUE(Active("PoseManager/poseMenu"));
    EXPECT_TRUE(Active("PoseManager/panel"));
    EXPECT_TRUE(PoseManager::onPose);
    EXPECT_TRUE(Traced("sfx click"));
    EXPECT_EQ(Obj("PoseManager/top").GetComponent<Text>()->text, "Top");
    EXPECT_EQ(Obj("PoseManager/otherStage").GetComponent<Text>()->text, "Other Stage");

    TapOn("PoseManager/CloseButton");
    EXPECT_FALSE(Active("PoseManager/poseMenu"));
    EXPECT_FALSE(PoseManager::onPose);

    LangManager::langId = 1;
    TapOn("PoseManager/PoseButton");
    EXPECT_EQ(Obj("PoseManager/top").GetComponent<Text>()->text, "トップ画面");
    EXPECT_EQ(Obj("PoseManager/otherStage").GetComponent<Text>()->text, "他のステージ");
}

TEST_F(FrameworkTest, HintMenuStaysShutWhilePausedAndLeavingKeepsThePauseFlagUntilTheNextStage) {
    struct Case {
        const char* button;
        const char* scene;
    };
    const Case cases[] = {{"PoseManager/TopButton", "FirstScene"}, {"PoseManager/OtherStageButton", "StageSelectScene"}};
    RegisterStage(stage2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Load(stage2);
        TapOn("PoseManager/PoseButton");
        ASSERT_TRUE(PoseManager::onPose);
        Obj("HintoManager").GetComponent<HintoManager>()->OnHintoMenu();
        EXPECT_FALSE(HintoManager::onHinto);
        EXPECT_FALSE(Active("HintoManager/hintoMenu"));

        TapOn(c.button);
        EXPECT_EQ(SceneName(), c.scene);
        EXPECT_TRUE(PoseManager::onPose);  // abandoned, not closed
        Load(stage2);
        EXPECT_FALSE(PoseManager::onPose);
    }

    // The pause menu does not stop the stage: an outcome under it still moves on.
    TapOn("PoseManager/PoseButton");
    Obj("FinishManagr").GetComponent<FinishManagr>()->ClearGame();
    Seconds(1);
    EXPECT_EQ(SceneName(), "EndScene");
}
