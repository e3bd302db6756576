// The result scene as the player meets it after a clear or a failure.
#include "framework/finish_managr.h"
#include "platform/ui.h"
#include "results_game.h"

namespace {

// Seeds saved progress, sets an outcome flag of FinishManagr, loads EndScene and checks the
// pictures, texts, buttons, sounds and saved values that follow. The flags are static and read
// during the load, so a test that needs an outcome sets its flag between Boot and Load. Button
// tests then call Mark and Tap and compare the positions of trace lines to prove the order of the
// effects. Lookups of a missing object or component give a fallback string, so they end as a
// failed comparison and not a null access.
std::string Sprite(GameTest& t, GameObject* o) {
    auto* img = o ? o->GetComponent<Image>() : nullptr;
    return img ? img->SpritePath() : "";
}
std::string TextOf(GameObject* o) {
    auto* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->text : "<none>";
}

class EndSceneTest : public GameTest {};

// The kind is the number handed to FailedFlag, counted from 1. Pictures do not follow the kind's
// number: kind 4 shows fail14, and kinds 1 and 6 share fail3.
struct FailureCase {
    int kind;
    const char* picture;
};

class FailurePictureTest : public GameTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailurePictureTest, ShowsThePictureOfTheKindAndKeepsTheStage) {
    const FailureCase c = GetParam();
    Boot("en", {{"STAGE", 12}, {"STAGESUM", 14}});
    *FinishManagr::FailedFlag(c.kind) = true;
    Load("EndScene");

    EXPECT_EQ(Sprite(*this, Find("imageCharacter")), c.picture);
    EXPECT_EQ(TextOf(Find("resolteText")), "GAMEOVER");
    // FailedFlag returns a pointer to the flag itself, so this reads the same variable that was
    // set before the load.
    EXPECT_FALSE(*FinishManagr::FailedFlag(c.kind)) << "the flag acted on is cleared";
    auto* back = Find("imageback")->GetComponent<Image>();
    // A failure greys the background: 160 / 255 = 0.627451. The tolerance absorbs float rounding.
    EXPECT_NEAR(back->color.r, 0.627451, 1e-5);
    EXPECT_NEAR(back->color.b, 0.627451, 1e-5);
    EXPECT_TRUE(Active("oneMoreButton"));
    EXPECT_TRUE(Active("failTopButton"));
    EXPECT_TRUE(Active("sharaFailed"));
    EXPECT_FALSE(Active("nextButton"));
    EXPECT_FALSE(Active("sharaSuccess"));
    EXPECT_TRUE(Find("failTopButton")->GetComponent<Animator>()->GetBool("Button"));
    EXPECT_EQ(Prefs::GetInt("STAGE"), 12);
    // REVIEW is not seeded here, so 0 shows that a failure leaves it alone, while a clear adds
    // one.
    EXPECT_EQ(Prefs::GetInt("REVIEW"), 0);
    EXPECT_TRUE(Traced("sfx 2"));
    EXPECT_FALSE(Traced("sfx 3"));
}

INSTANTIATE_TEST_SUITE_P(
    AllKinds, FailurePictureTest,
    ::testing::Values(FailureCase{1, "image/End/fail3"}, FailureCase{2, "image/End/fail12"},
                      FailureCase{3, "image/End/fail1"}, FailureCase{4, "image/End/fail14"},
                      FailureCase{5, "image/End/fail19"}, FailureCase{6, "image/End/fail3"},
                      FailureCase{7, "image/Cats/cat_P_tankobu"}, FailureCase{8, "image/Cats/Cat_P4_left"},
                      FailureCase{9, "image/End/fail2"}, FailureCase{10, "image/Cats/Fail_Mike2"},
                      FailureCase{11, "image/End/fail17"}, FailureCase{12, "image/End/fail9"},
                      FailureCase{13, "image/End/fail16"}, FailureCase{14, "image/End/failKuro"},
                      FailureCase{15, "image/End/fail20"}),
    [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

// With kinds 4 and 9 both set, 4 wins and is cleared, and 9 is still set afterwards. One load uses
// up one failure flag.
TEST_F(EndSceneTest, OnlyTheFirstFailureFlagIsActedOn) {
    Boot();
    FinishManagr::gameFailed4 = true;
    FinishManagr::gameFailed9 = true;
    Load("EndScene");
    EXPECT_EQ(Sprite(*this, Find("imageCharacter")), "image/End/fail14");
    EXPECT_FALSE(FinishManagr::gameFailed4);
    EXPECT_TRUE(FinishManagr::gameFailed9);
}

// With neither a clear nor a failure flag the scene takes the failure side for the share button
// and the sound, but writes no result text and does not touch the stage.
TEST_F(EndSceneTest, WithoutAnyFlagOnlyTheFailureShareButtonAndSoundChange) {
    Boot("en", {{"STAGE", 4}});
    Load("EndScene");
    EXPECT_TRUE(Active("sharaFailed"));
    EXPECT_FALSE(Active("sharaSuccess"));
    EXPECT_TRUE(Traced("sfx 2"));
    EXPECT_EQ(TextOf(Find("resolteText")), "");
    EXPECT_TRUE(Active("nextButton")) << "the authored layout stays";
    EXPECT_EQ(Prefs::GetInt("STAGE"), 4);
}

// The first three values are seeded before the load, the two wanted ones are read back after it.
// REVIEW needs no wanted value because it is expected to rise by one.
struct ClearCase {
    int stage, stageSum, review;
    int wantStage, wantSum;
    bool mirrored;
};

class ClearProgressTest : public GameTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearProgressTest, AdvancesAndSavesTheProgress) {
    const ClearCase c = GetParam();
    Boot("en", {{"STAGE", c.stage}, {"STAGESUM", c.stageSum}, {"REVIEW", c.review}});
    FinishManagr::gameClear = true;
    Load("EndScene");

    EXPECT_FALSE(FinishManagr::gameClear);
    EXPECT_EQ(TextOf(Find("resolteText")), "CLEAR！");
    EXPECT_EQ(Sprite(*this, Find("imageCharacter")), "image/End/clear");
    // Mirroring is done with a negative x scale, so the sprite path stays the same for stage 20.
    EXPECT_EQ(Find("imageCharacter")->localScale.x, c.mirrored ? -1.0f : 1.0f);
    EXPECT_TRUE(Active("nextButton"));
    EXPECT_TRUE(Active("successTopButton"));
    EXPECT_TRUE(Active("sharaSuccess"));
    EXPECT_TRUE(Active("circle"));
    EXPECT_FALSE(Active("oneMoreButton"));
    EXPECT_FALSE(Active("failTopButton"));
    EXPECT_TRUE(Find("circle")->GetComponent<Animator>()->GetBool("End"));
    EXPECT_TRUE(Find("nextButton")->GetComponent<Animator>()->GetBool("Button"));
    EXPECT_EQ(Find("imageback")->GetComponent<Image>()->color, (Color{1, 1, 1, 1}));
    EXPECT_TRUE(Traced("sfx 3"));

    // What reached the disk survives a kill.
    KillAndBoot();
    // The stage goes up by one and stops at 30: 5 becomes 6, 29 becomes 30, 30 stays 30.
    EXPECT_EQ(Prefs::GetInt("STAGE"), c.wantStage);
    // STAGESUM rises only when the new stage passes it: 5 with 5 gives 6, but 3 with 10 keeps 10.
    EXPECT_EQ(Prefs::GetInt("STAGESUM"), c.wantSum);
    EXPECT_EQ(Prefs::GetInt("REVIEW"), c.review + 1);
}

INSTANTIATE_TEST_SUITE_P(Stages, ClearProgressTest,
                         ::testing::Values(ClearCase{5, 5, 0, 6, 6, false},      // the furthest stage
                                           ClearCase{3, 10, 4, 4, 10, false},    // a replay keeps STAGESUM
                                           ClearCase{20, 20, 1, 21, 21, true},   // stage 20's picture is mirrored
                                           ClearCase{29, 29, 0, 30, 30, false},  // up to the last stage
                                           ClearCase{30, 30, 7, 30, 30, false},  // never beyond 30
                                           ClearCase{21, 25, 0, 22, 25, false}));

// Every case starts from stage 8, and wantStage is what must be saved once the button has been
// tapped.
struct LeaveCase {
    bool clear;
    const char* button;
    int wantStage;
};

class LeaveTest : public GameTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, SwitchesTheBannersThenGoesThroughTheTransition) {
    const LeaveCase c = GetParam();
    Boot("en", {{"STAGE", 8}, {"STAGESUM", 12}});
    if (c.clear)
        FinishManagr::gameClear = true;
    else
        FinishManagr::gameFailed2 = true;
    Load("EndScene");
    EXPECT_TRUE(Traced("banner large show"));
    // Loading has already traced banner lines, so the mark separates them from those the tap
    // causes.
    Mark();
    Tap(c.button);

    int hide = Index("banner large hide"), click = Index("sfx click"), show = Index("banner bottom show");
    int scene = Index("scene SeniScene");
    // Only hide needs its own check against 0. A missing later line has a negative index and
    // breaks the chain of comparisons that follows.
    ASSERT_GE(hide, 0);
    EXPECT_LT(hide, click);
    EXPECT_LT(click, show);
    EXPECT_LT(show, scene);
    KillAndBoot();
    // The clear has already moved STAGE from 8 to 9 during the load. @NextStage keeps 9,
    // @SuccessOneMore must bring it back to 8 for the replay, and after a failure it never left 8.
    EXPECT_EQ(Prefs::GetInt("STAGE"), c.wantStage);
    EXPECT_EQ(Prefs::GetInt("STAGESUM"), 12);
}

// The + 1 skips the leading @, which GoogleTest does not accept in a test name.
INSTANTIATE_TEST_SUITE_P(Buttons, LeaveTest,
                         ::testing::Values(LeaveCase{true, "@NextStage", 9}, LeaveCase{true, "@SuccessOneMore", 8},
                                           LeaveCase{false, "@OneMore", 8}),
                         [](const auto& info) { return std::string(info.param.button + 1); });

// Holds the expected labels for one language, and line tells whether the object of that name is
// active.
struct LabelCase {
    const char* lang;
    const char* retry;
    const char* hint;
    const char* next;
    const char* review;
    const char* share;
    bool line;
};

class LabelTest : public GameTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelTest, ButtonLabelsFollowTheLanguage) {
    const LabelCase c = GetParam();
    Boot(c.lang);
    FinishManagr::gameClear = true;
    Load("EndScene");
    for (const char* f : {"retryButton", "retrySButton"}) EXPECT_EQ(TextOf(Find(f)), c.retry) << f;
    EXPECT_EQ(TextOf(Find("hintoFButton")), c.hint);
    EXPECT_EQ(TextOf(Find("nextStageButton")), c.next);
    EXPECT_EQ(TextOf(Find("buttonReviewTx")), c.review);
    for (const char* f : {"buttonShareTx", "buttonShareFTx"}) EXPECT_EQ(TextOf(Find(f)), c.share) << f;
    EXPECT_EQ(Active("line"), c.line);
}

// French stands for a language without labels of its own: it gets the English ones and no line
// button.
INSTANTIATE_TEST_SUITE_P(Languages, LabelTest,
                         ::testing::Values(LabelCase{"ja", "リトライ", "ヒント", "次へ", "レビュー", "シェア", true},
                                           LabelCase{"en", "Retry", "Hint", "Next", "Review", "Share", false},
                                           LabelCase{"fr", "Retry", "Hint", "Next", "Review", "Share", false}),
                         [](const auto& info) { return std::string(info.param.lang); });

struct ReviewCase {
    bool clear;
    const char* lang;
    const char* event;
};

class ReviewButtonTest : public GameTest, public ::testing::WithParamInterface<ReviewCase> {};

// The event ends in the stage just cleared, not the one saved by then: a clear at 6 has moved
// STAGE to 7, yet the event says Review6. After a failure the number is 0.
TEST_P(ReviewButtonTest, SendsTheClearedStageThenOpensTheStorePage) {
    const ReviewCase c = GetParam();
    Boot(c.lang, {{"STAGE", 6}});
    if (c.clear)
        FinishManagr::gameClear = true;
    else
        FinishManagr::gameFailed1 = true;
    Load("EndScene");
    Mark();
    Tap("@OnTapReview");
    int event = Index(std::string("event ") + c.event);
    int url = Index("url store \"");
    ASSERT_GE(event, 0) << c.event;
    EXPECT_LT(event, url);
    // Counting by the bare prefix also catches a second event under another name.
    EXPECT_EQ(Count("event "), 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ReviewButtonTest,
                         ::testing::Values(ReviewCase{true, "en", "EN_EndScene_And_Review6"},
                                           ReviewCase{true, "ja", "JP_EndScene_And_Review6"},
                                           ReviewCase{false, "en", "EN_EndScene_And_Review0"},
                                           ReviewCase{false, "ja", "JP_EndScene_And_Review0"}));

// Runs in Japanese because the line button is active in that language alone among those LabelTest
// covers.
TEST_F(EndSceneTest, MessagingButtonSendsTheJapaneseOnlyEventAndOpensTheFriendLink) {
    Boot("ja");
    Load("EndScene");
    Mark();
    Tap("@Line");
    int event = Index("event JP_EndScene_Line");
    ASSERT_GE(event, 0);
    // The event must precede the link, and a link that was never opened fails as well, its index
    // being negative.
    EXPECT_LT(event, Index("url messaging \""));
}

// Unlike the buttons in LeaveTest, this one goes to FirstScene and must not bring up the bottom
// banner.
TEST_F(EndSceneTest, TopButtonDropsTheLargeBannerAndGoesToTheTitle) {
    Boot("en", {{"STAGE", 3}});
    FinishManagr::gameFailed7 = true;
    Load("EndScene");
    Mark();
    Tap("@AdsDelete");
    ASSERT_TRUE(Traced("banner large hide"));
    EXPECT_LT(Index("banner large hide"), Index("scene FirstScene"));
    EXPECT_FALSE(Traced("banner bottom show"));
}

}  // namespace
