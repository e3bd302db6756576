// The hint menus: what each unlock state shows, the rewarded advert's three results, the
// order in which hints unlock, and the result scene offering the stage just played.
#include "framework/end_hinto_manager.h"
#include "framework/finish_managr.h"
#include "framework/hinto_manager.h"
#include "scenes/hint_menu_ui.h"
#include "framework/pose_manager.h"
#include "platform/services/ads.h"
#include "platform/ui.h"
#include "results_game.h"
#include "scenes/kit.h"

namespace {

std::string TextOf(GameObject* o) {
    auto* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->text : "<none>";
}

// A stage scene as the stage-scene builder makes it, reduced to the hint menu.
void BuildBareStage(Scene& s) {
    GameObject& ui = Kit::Layer(s, "StageCanvas", 0);
    BuildHintMenu(s, &ui);
}

class HintTest : public GameTest {
protected:
    // Stage `index` with only its hint menu, on the store given.
    void PlayStage(int index, const std::string& lang, const std::vector<std::pair<std::string, int>>& prefs = {}) {
        Boot(lang, prefs);
        BuildList::Register(index, "Stage" + std::to_string(index - 2), BuildBareStage);
        Load(index);
    }
    void ReplayStage(int index, const std::string& lang = "en") {
        KillAndBoot(lang);
        BuildList::Register(index, "Stage" + std::to_string(index - 2), BuildBareStage);
        Load(index);
    }
    // Which of the menu's entries show, as "b0 m1 k0" (unlock button, reopen button, cover).
    std::string Shown() {
        std::string out;
        auto add = [&](const char* field, const char* tag, int n) {
            for (int i = 0; i < n; ++i)
                if (Active(std::string("HintoManager/hintoMenu/") + field + "[" + std::to_string(i) + "]") ||
                    Active(std::string("EndHintoManager/hintoMenu/") + field + "[" + std::to_string(i) + "]"))
                    out += (out.empty() ? "" : " ") + std::string(tag) + std::to_string(i);
        };
        add("hintoButton", "b", 3);
        add("noMovieHinto", "m", 3);
        add("hintoKuro", "k", 2);
        return out;
    }
    void OpenMenu() { Tap("@OnHintoMenu"); }
};

struct StateCase {
    int index;
    std::vector<int> saved;  // hint keys 0..n-1
    const char* shown;
};

class UnlockStateTest : public HintTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(UnlockStateTest, ShowsTheEntriesOfTheSavedState) {
    const StateCase c = GetParam();
    std::vector<std::pair<std::string, int>> prefs;
    for (size_t k = 0; k < c.saved.size(); ++k)
        prefs.push_back({"Stage" + std::to_string(c.index) + "Hinto" + std::to_string(k), c.saved[k]});
    PlayStage(c.index, "en", prefs);
    OpenMenu();
    EXPECT_EQ(Shown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnlockStateTest,
    ::testing::Values(StateCase{3, {0}, "b0"}, StateCase{8, {1}, "m0"}, StateCase{9, {0, 0}, "b0 k0"},
                      StateCase{12, {1, 0}, "b1 m0"}, StateCase{10, {1, 1}, "m0 m1"},
                      StateCase{11, {0, 1}, ""},  // cannot arise through the menus: nothing shows
                      StateCase{13, {0, 0, 0}, "b0 k0 k1"}, StateCase{20, {1, 0, 0}, "b1 m0 k1"},
                      StateCase{32, {1, 1, 0}, "b2 m0 m1"}, StateCase{24, {1, 1, 1}, "m0 m1 m2"},
                      StateCase{25, {0, 0, 1}, "m0 m1 m2"}));

struct AdvertCase {
    const char* name;
    Ads::Answer answer;
    const char* log;  // the debug line, empty when nothing is shown
    bool unlocks;
};

class RewardedAdvertTest : public HintTest, public ::testing::WithParamInterface<AdvertCase> {};

TEST_P(RewardedAdvertTest, OnlyAFinishedAdvertUnlocks) {
    const AdvertCase c = GetParam();
    PlayStage(3, "en");
    Ads::SetAnswer(c.answer);
    OpenMenu();
    Mark();
    Tap("@OnHinto(0)");
    Frames(2);

    EXPECT_EQ(Traced("ad show rewardedVideo"), c.answer != Ads::Answer::Unready);
    if (*c.log) {
        EXPECT_TRUE(Traced(c.log)) << c.log;
    }
    EXPECT_EQ(Count("log "), *c.log ? 1 : 0);
    EXPECT_EQ(Prefs::GetInt("Stage3Hinto0"), c.unlocks ? 1 : 0);
    EXPECT_EQ(Active("HintoManager/hinto[0]"), c.unlocks);
    EXPECT_EQ(Traced("event EN_Hinto_Stage3_0"), c.unlocks);
    if (c.unlocks) {
        EXPECT_EQ(TextOf(Find("hintoText[0]")), "Get the catnip!");
        EXPECT_TRUE(Traced("sfx 0"));
    }
    // The unlock is on disk at once: a kill right after it keeps the hint.
    ReplayStage(3);
    EXPECT_EQ(Prefs::GetInt("Stage3Hinto0"), c.unlocks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Results, RewardedAdvertTest,
    ::testing::Values(
        AdvertCase{"Finished", Ads::Answer::Finished, "log info \"The ad was successfully shown.\"", true},
        AdvertCase{"Skipped", Ads::Answer::Skipped, "log info \"The ad was skipped before reaching the end.\"", false},
        AdvertCase{"Failed", Ads::Answer::Failed, "log error \"The ad failed to be shown.\"", false},
        AdvertCase{"Unready", Ads::Answer::Unready, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HintTest, HintsUnlockInOrderAndClosingOneUncoversTheNext) {
    PlayStage(15, "ja");
    OpenMenu();
    EXPECT_EQ(TextOf(Find("hinto1")), "ヒント1");
    EXPECT_EQ(TextOf(Find("hinto3W")), "ヒント3");
    EXPECT_EQ(TextOf(Find("mokujiHinto[2]")), "ヒント");

    Ads::Reset();  // as if nobody had set the advert service up yet
    Tap("@OnHinto(0)");
    Frames(2);
    EXPECT_TRUE(Traced("ad init \"0000000\"")) << "a stage uses the stages' game id";
    EXPECT_EQ(TextOf(Find("hintoText[0]")), "同じカードをそろえるにゃ！");
    EXPECT_EQ(TextOf(Find("hinto1Open")), "ヒント");
    EXPECT_TRUE(Traced("event JP_Hinto_Stage15_0"));
    Tap("@OffHinato(0)");
    EXPECT_EQ(Shown(), "b1 m0 k1") << "hint 2 uncovered, hint 3 still covered";

    Tap("@OnHinto(1)");
    Frames(2);
    Tap("@OffHinato(1)");
    EXPECT_EQ(Shown(), "b2 m0 m1");
    Tap("@OnHinto(2)");
    Frames(2);
    EXPECT_EQ(TextOf(Find("hintoText[2]")), "茶色のねこのカードをそろえるにゃ！");
    Tap("@OffHinato(2)");
    EXPECT_EQ(Shown(), "m0 m1 m2") << "closing the last hint changes nothing else";

    // Reopening shows the hint at once, with effect 0 and no advert or event.
    Mark();
    Tap("@OnHinto(1)");
    EXPECT_TRUE(Active("HintoManager/hinto[1]"));
    EXPECT_TRUE(Traced("sfx 0"));
    EXPECT_FALSE(Traced("ad show"));
    EXPECT_FALSE(Traced("event "));
}

TEST_F(HintTest, MenuOpensAndClosesWithItsFlag) {
    PlayStage(3, "en");
    EXPECT_FALSE(Active("HintoManager/hintoMenu"));
    PoseManager::onPose = true;  // the pause menu is open: the hint menu stays shut
    OpenMenu();
    EXPECT_FALSE(Active("HintoManager/hintoMenu"));
    PoseManager::onPose = false;
    OpenMenu();
    EXPECT_TRUE(HintoManager::onHinto);
    EXPECT_TRUE(Active("HintoManager/panel"));
    EXPECT_EQ(TextOf(Find("hinto1")), "Get a Hint1");
    Tap("@OffHintoMenu");
    EXPECT_FALSE(HintoManager::onHinto);
    EXPECT_FALSE(Active("HintoManager/hintoMenu"));
    EXPECT_FALSE(Active("HintoManager/panel"));
}

TEST_F(HintTest, TheMenuCoversTheStage) {
    PlayStage(3, "en");
    OpenMenu();
    // The open button lies under the menu's covering panel now.
    Mark();
    Tap("hintMenuButton");
    EXPECT_FALSE(Traced("sfx click"));
}

struct ResultHintCase {
    bool clear;
    int failKind;
};

class ResultSceneHintTest : public HintTest, public ::testing::WithParamInterface<ResultHintCase> {};

TEST_P(ResultSceneHintTest, OffersTheHintsOfTheStageJustPlayed) {
    const ResultHintCase c = GetParam();
    // Stage 12 (index 14): its first hint was unlocked inside the stage.
    Boot("en", {{"STAGE", 12}, {"STAGESUM", 12}, {"Stage14Hinto0", 1}});
    if (c.clear)
        FinishManagr::gameClear = true;
    else
        *FinishManagr::FailedFlag(c.failKind) = true;
    Load("EndScene");
    ASSERT_EQ(Prefs::GetInt("STAGE"), c.clear ? 13 : 12);

    Tap("@OnHintoMenu");
    EXPECT_TRUE(EndHintoManager::onHinto);
    EXPECT_EQ(Shown(), "b1 m0 k1") << "the same state as inside stage 12";
    Tap("@OnHinto(0)");
    EXPECT_EQ(TextOf(Find("hintoText[0]")), "Find the butcher's key and open the door!");
    Tap("@OffHinato(0)");

    // As if the title had not set the advert service up: the result scene brings its own game id.
    Ads::Reset();
    Mark();
    Tap("@OnHinto(1)");
    Frames(2);
    EXPECT_TRUE(Traced("ad init \"0000001\""));
    EXPECT_TRUE(Traced("event EN_Hinto_Stage14_1"));
    EXPECT_EQ(TextOf(Find("hintoText[1]")), "The butcher's key is behind a small tree!");
    KillAndBoot();
    EXPECT_EQ(Prefs::GetInt("Stage14Hinto1"), 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ResultSceneHintTest,
                         ::testing::Values(ResultHintCase{true, 0}, ResultHintCase{false, 3}),
                         [](const auto& info) { return info.param.clear ? "AfterClear" : "AfterFailure"; });

TEST_F(HintTest, AStageWithoutHintsInTheResultSceneShowsNoEntry) {
    Boot("en");  // no "STAGE" saved: the menu has no stage
    Load("EndScene");
    Tap("@OnHintoMenu");
    EXPECT_EQ(Shown(), "");
}

}  // namespace
