// Stage 24's gifts do not move while a placed gift is being answered. A player cannot
// normally hold a gift then (the covering panel takes every new press), so the case is set
// up here by raising the flag under a gift already held, and with the panel down.
#include "framework/drop_targets.h"
#include "results_game.h"
#include "stages/stage24.h"

namespace {
class Stage24FrozenGifts : public GameTest {
protected:
    void TearDown() override {
        Stage24Manager::putItem = false;
        GameTest::TearDown();
    }
};

TEST_F(Stage24FrozenGifts, AHeldGiftStaysWhereItIsAndItsReleaseStillCounts) {
    Boot("en", {{"STAGE", 24}, {"STAGESUM", 24}});
    Load("Stage24");
    Wait(0.5);
    Tap("RingPickup");
    Tap("@OnTapOk");
    Tap("FalsePickup");
    Tap("@OnTapOk");
    GameObject* ring = Find("Ring");
    GameObject* yarn = Find("False");
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(yarn, nullptr);

    // A wrong gift held while the flag is up stays in its slot, and let go there it is
    // simply back in the box.
    Vec3 home = yarn->WorldPosition();
    Stage24Manager::putItem = true;
    Press("False");
    MoveTo("CatYoukyuu");
    EXPECT_NEAR(yarn->WorldPosition().x, home.x, 0.5);
    EXPECT_NEAR(yarn->WorldPosition().y, home.y, 0.5);
    EXPECT_FALSE(CatYoukyuu::uncorrect);
    Release("CatYoukyuu");
    EXPECT_TRUE(yarn->activeSelf());
    EXPECT_FALSE(Active("hazure"));
    Stage24Manager::putItem = false;

    // The ring held over the cat, then frozen there: let go anywhere, it is still given
    // (out of turn: the wrong mark).
    Press("Ring");
    MoveTo("CatYoukyuu");
    EXPECT_TRUE(CatYoukyuu::ring);
    Vec3 held = ring->WorldPosition();
    Stage24Manager::putItem = true;
    MoveTo("hurosiki_before");
    EXPECT_NEAR(ring->WorldPosition().x, held.x, 0.5);
    EXPECT_NEAR(ring->WorldPosition().y, held.y, 0.5);
    Release("hurosiki_before");
    EXPECT_FALSE(ring->activeSelf());
    EXPECT_FALSE(CatYoukyuu::ring);
    EXPECT_TRUE(Active("hazure"));
    EXPECT_FALSE(Active("mamagoto[1]"));
}
}  // namespace
