// The two endings, their counters and second buttons, and the clear scenes after them.
#include "platform/services/share.h"
#include "platform/ui.h"
#include "results/translation.h"
#include "results_game.h"

namespace {

struct EndingCase {
    const char* name;
    int index;
    const char* key;  // the counter the ending reads
    int before;
    int after;        // the counter once the ending has started
    bool second;      // buttonSecond shown
    int clearScene;
};

class EndingTest : public GameTest, public ::testing::WithParamInterface<EndingCase> {};

// Load runs one frame before the first check, so whatever the ending does on entry (music,
// counter, second button) has already happened by then. The rest follows one timeline: the End
// flag of panelPalent, then endButton, then the fade into the clear scene.
TEST_P(EndingTest, CountsShowsTheSecondButtonOnRepeatsAndFadesToItsClearScene) {
    const EndingCase c = GetParam();
    Boot("en", {{c.key, c.before}});
    // Drops the trace of the boot, so "bgm play" has to come from loading the ending and not from
    // an earlier scene.
    Mark();
    Load(c.index);
    EXPECT_TRUE(Traced("bgm play"));
    EXPECT_EQ(Prefs::GetInt(c.key), c.after);
    EXPECT_EQ(Active("buttonSecond"), c.second);
    auto* anim = Find("panelPalent")->GetComponent<Animator>();
    // Frames last 1/60 s. Load ran 1 and this wait runs 144, so End is still false at about 2.42
    // s. The next wait adds 12 frames, and at about 2.62 s it must be true.
    Wait(2.4);
    EXPECT_FALSE(anim->GetBool("End"));
    Wait(0.2);
    EXPECT_TRUE(anim->GetBool("End"));

    // The animation runs its 10 to 20 s, then offers the way on.
    Wait(7.0);
    // About 9.6 s into the scene here, and about 19.6 s after the next wait, so the button has to
    // appear between the two.
    EXPECT_FALSE(Active("endButton"));
    Wait(10.0);
    ASSERT_TRUE(Active("endButton"));
    Mark();
    Tap("endButton");
    EXPECT_TRUE(Traced("sfx click"));
    Wait(1.0);
    // The trace line holds both name and build index, so a scene registered under the wrong index
    // fails as well.
    EXPECT_TRUE(Traced("scene " + BuildList::NameOf(c.clearScene) + " " + std::to_string(c.clearScene)));
}

// The two counters behave differently. Scene 35 raises CLEAR on entry, so a first visit reads 1
// and still hides the second button. Scene 37 only reads ALLCLEAR, which scene 38 raises later, so
// there a saved 1 already shows the button.
INSTANTIATE_TEST_SUITE_P(
    Routes, EndingTest,
    ::testing::Values(EndingCase{"FirstNormal", 35, "CLEAR", 0, 1, false, 36},
                      EndingCase{"RepeatNormal", 35, "CLEAR", 1, 2, true, 36},
                      EndingCase{"FirstLetter", 37, "ALLCLEAR", 0, 0, false, 38},
                      EndingCase{"LetterAfterACompletion", 37, "ALLCLEAR", 1, 1, true, 38}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing here asks for a save before the kill, and KillAndBoot passes no prefs that would rewrite
// the store. The 5 can only come from what the ending itself put on disk.
TEST_F(EndingTest, TheNormalCountIsSavedAtOnce) {
    Boot("en", {{"CLEAR", 4}});
    Load(35);
    KillAndBoot();
    EXPECT_EQ(Prefs::GetInt("CLEAR"), 5);
}

// A saved 3 makes this a repeat visit, which is what shows buttonSecond. The tap comes right after
// loading, long before End is set at about 2.5 s.
TEST_F(EndingTest, TheSecondButtonLeavesAtOnce) {
    Boot("en", {{"CLEAR", 3}});
    Load(35);
    Tap("buttonSecond");
    Wait(1.0);
    EXPECT_EQ(Runtime::Get().Active()->buildIndex, 36);
}

TEST_F(EndingTest, TheRoutesTellDifferentStories) {
    Boot("en");
    Load(37);
    EXPECT_NE(Find("postbox"), nullptr) << "the letter route starts at the post box";
    EXPECT_NE(Find("reader"), nullptr);
    Load(35);
    EXPECT_EQ(Find("postbox"), nullptr);
    EXPECT_NE(Find("mother"), nullptr);
}

// Calls the two fades directly instead of tapping a button, so the scene must change without a
// click sound in the trace.
TEST_F(EndingTest, TranslationFadesToEitherClearScene) {
    for (int target : {36, 38}) {
        Boot("en");
        Load(35);
        auto* t = Find("Translation")->GetComponent<Translation>();
        Mark();
        target == 36 ? t->goScene() : t->goTrueScene();
        Wait(1.0);
        EXPECT_EQ(Runtime::Get().Active()->buildIndex, target);
        EXPECT_FALSE(Traced("sfx click"));
        // Each pass boots a new game, so the one still running has to end first.
        Game::Kill();
    }
}

struct ClearCase {
    const char* lang;
    const char* top;
    const char* post;
    const char* event;
};

class ClearSceneTest : public GameTest, public ::testing::WithParamInterface<ClearCase> {};

// Load runs one frame, in which the scene sends its event and sets the Clear flag while the post
// picture still has scale 0. Five seconds later the picture must have grown to full size, with the
// sprite for the language.
TEST_P(ClearSceneTest, NormalRouteCelebratesAndPostsTheHintOfTheOtherEnding) {
    const ClearCase c = GetParam();
    Boot(c.lang);
    Mark();
    Load(36);
    EXPECT_TRUE(Traced(std::string("event ") + c.event));
    EXPECT_EQ(Find("top")->GetComponent<Text>()->text, c.top);
    EXPECT_TRUE(Find("panelPalent")->GetComponent<Animator>()->GetBool("Clear"));
    GameObject* post = Find("imageLine");
    EXPECT_EQ(post->localScale.x, 0.0f);
    Wait(5.0);
    EXPECT_EQ(post->GetComponent<Image>()->SpritePath(), c.post);
    EXPECT_NEAR(post->localScale.x, 1.0f, 1e-4);
    EXPECT_TRUE(Traced("sfx 0"));
    Tap("@CloseLine");
    EXPECT_FALSE(Active("imageLine"));
    // Clears the trace again, since a click or a FirstScene line from before this tap would
    // satisfy the checks below.
    Mark();
    Tap("@OnTapBack");
    EXPECT_TRUE(Traced("sfx click"));
    EXPECT_TRUE(Traced("scene FirstScene 0"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ClearSceneTest,
                         ::testing::Values(ClearCase{"ja", "トップ", "UI/clear_bad_post", "JP_ClearScene_Clear"},
                                           ClearCase{"en", "Top", "UI/clear_bad_post_eng", "EN_ClearScene_Clear"}));

class ClearTrueSceneTest : public GameTest {};

TEST_F(ClearTrueSceneTest, SavesTheCompletionAtOnceAndAsksForAReview) {
    // CLEARIMAGE 0: the title shows no congratulation picture on the way in.
    Boot("ja", {{"ALLCLEAR", 1}, {"CLEARIMAGE", 0}});
    Mark();
    Load(38);
    EXPECT_TRUE(Traced("event JP_ClearTrueScene_ALLClear"));
    EXPECT_EQ(Find("top")->GetComponent<Text>()->text, "トップ");
    EXPECT_EQ(Prefs::GetInt("ALLCLEAR"), 2);
    EXPECT_EQ(Prefs::GetInt("CLEARIMAGE"), 1);
    EXPECT_TRUE(Traced("save"));
    // Gives the review flow a few frames to go from request to launch.
    Frames(3);
    int request = Index("review request");
    // Has to stop the test when there is no request: Index would give -1, and a launch at any
    // position would then pass the order check below.
    ASSERT_GE(request, 0);
    EXPECT_GT(Index("review launch"), request);
    EXPECT_FALSE(Traced("review error"));
    // Saved: even a kill keeps the count.
    Game::Kill();
    // Boots without prefs, so the store is not rewritten and the 2 is read back from disk.
    Boot("ja");
    EXPECT_EQ(Prefs::GetInt("ALLCLEAR"), 2);
}

// The failure is set before the scene loads, because the scene starts the request by itself. "log
// " matches a line of any level, so the error may appear only as the review service's own trace
// line.
TEST_F(ClearTrueSceneTest, AFailedReviewRequestEndsSilently) {
    Boot("en");
    Review::SetFailing(true);
    Mark();
    Load(38);
    Frames(3);
    EXPECT_TRUE(Traced("event EN_ClearTrueScene_ALLClear"));
    EXPECT_TRUE(Traced("review request"));
    EXPECT_TRUE(Traced("review error"));
    EXPECT_FALSE(Traced("review launch"));
    EXPECT_FALSE(Traced("log "));
}

// The store starts empty and each load of scene 38 adds one to CLEARIMAGE. The trace is not
// cleared in between, so Count sees the requests of both visits.
TEST_F(ClearTrueSceneTest, EveryVisitRequestsAReviewAndTwoCompletionsHideThePicture) {
    Boot("en");
    Load(38);
    Frames(3);
    Load(38);
    Frames(3);
    EXPECT_EQ(Count("review request"), 2);
    EXPECT_EQ(Prefs::GetInt("CLEARIMAGE"), 2);
    Tap("@OnTapBack");
    EXPECT_EQ(Runtime::Get().Active()->name, "FirstScene");
}

}  // namespace
