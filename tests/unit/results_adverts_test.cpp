// The video advert scene on every third result scene, and the banners around it.
#include "platform/services/ads.h"
#include "platform/ui.h"
#include "results_game.h"

namespace {

// Loads EndScene with a seeded UnicountScene and checks whether AdsScene joins it. The
// parameterised test covers the visit count: 3, 6 and 9 bring the advert scene, the other listed
// visits do not. The two fixed tests seed 2 and 5, one short of a multiple of three, and follow
// the advert scene through timed waits, the second with the advert unready.
struct VisitCase {
    int visit;
    bool advert;
};

class AdvertVisitTest : public GameTest, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(AdvertVisitTest, EveryThirdVisitAddsTheAdvertScene) {
    const VisitCase c = GetParam();
    // The seed is the number of earlier visits, and the load below adds one: visit 3 boots with 2.
    Boot("en", {{"UnicountScene", c.visit - 1}});
    Load("EndScene");
    Frames(1);
    EXPECT_EQ(SceneLoaded("AdsScene"), c.advert);
    EXPECT_TRUE(SceneLoaded("EndScene"));
    KillAndBoot();
    EXPECT_EQ(Prefs::GetInt("UnicountScene"), c.visit) << "the count is saved at every visit";
}

INSTANTIATE_TEST_SUITE_P(Visits, AdvertVisitTest,
                         ::testing::Values(VisitCase{1, false}, VisitCase{2, false}, VisitCase{3, true},
                                           VisitCase{4, false}, VisitCase{5, false}, VisitCase{6, true},
                                           VisitCase{9, true}),
                         [](const auto& info) { return "Visit" + std::to_string(info.param.visit); });

class AdvertSceneTest : public GameTest {};

TEST_F(AdvertSceneTest, AnnouncesShowsAndLeavesTwoSecondsAfterTheRequest) {
    Boot("ja", {{"UnicountScene", 2}});
    Load("EndScene");
    Frames(1);
    ASSERT_TRUE(SceneLoaded("AdsScene"));
    auto* message = Find("messageText")->GetComponent<Text>();
    EXPECT_EQ(message->text, "スポンサー広告\n5秒後に\nスキップ可能にゃ！");
    // The result scene's banner shows, then gives way to the advert scene.
    int shown = Index("banner large show");
    ASSERT_GE(shown, 0);
    // A missing hide gives a negative index, which fails here too because shown is at least 0.
    EXPECT_GT(Index("banner large hide", shown), shown);

    Wait(1.0);
    EXPECT_TRUE(Find("cat")->GetComponent<Animator>()->GetBool("Seni"));
    EXPECT_TRUE(Traced("sfx 1"));
    // By now 2.5 seconds have been waited, and the request must be in the trace.
    Wait(1.5);
    int request = Index("ad show video");
    ASSERT_GE(request, 0);
    Wait(2.0);
    EXPECT_GE(Index("banner large show", request), 0) << "the banner comes back";
    Frames(3);
    EXPECT_FALSE(SceneLoaded("AdsScene"));
    EXPECT_TRUE(SceneLoaded("EndScene")) << "the result scene stays and works";
    EXPECT_EQ(Runtime::Get().Active()->name, "EndScene");
}

TEST_F(AdvertSceneTest, WithoutAnAdvertOnlyTheAnnouncementPlays) {
    Boot("en", {{"UnicountScene", 5}});
    Ads::SetAnswer(Ads::Answer::Unready);
    Load("EndScene");
    Frames(1);
    EXPECT_EQ(Find("messageText")->GetComponent<Text>()->text, " Sponsored Ads\nYou can skip\nthe next 5 seconds！");
    Wait(4.6);
    EXPECT_TRUE(Traced("log warning \"動画広告の準備が出来ていません\""));
    EXPECT_FALSE(Traced("ad show"));
    EXPECT_FALSE(SceneLoaded("AdsScene"));
    // One show from the result scene, one when the banner comes back.
    EXPECT_EQ(Count("banner large show"), 2);
}

}  // namespace
