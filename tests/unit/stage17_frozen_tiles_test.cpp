// Stage 17's letter tiles do not move while the crossing runs. A player cannot normally
// hold a tile as the crossing begins (the covering panel takes every new press), so the
// case is set up here by starting the crossing's flag under a tile already held.
#include "framework/drop_targets.h"
#include "results_game.h"
#include "stages/stage17.h"

namespace {
class Stage17FrozenTiles : public GameTest {
protected:
    void TearDown() override {
        Stage17Manager::startgame = false;
        GameTest::TearDown();
    }
};

TEST_F(Stage17FrozenTiles, AHeldTileStaysWhereItIsAndItsReleaseStillCounts) {
    Boot("en", {{"STAGE", 17}, {"STAGESUM", 17}});
    Load("Stage17");
    Wait(0.5);
    Tap("SPickup");
    Tap("@OnTapOk");
    Tap("TegamiPickup");
    Tap("@OnTapOk");
    GameObject* s = Find("S");
    GameObject* letter = Find("Tegami");
    ASSERT_NE(s, nullptr);
    ASSERT_NE(letter, nullptr);

    Press("S");
    MoveTo("Hyousiki");
    EXPECT_TRUE(Hyousiki::s);
    Vec3 held = s->WorldPosition();
    Stage17Manager::startgame = true;
    MoveTo("buttonStart");
    EXPECT_NEAR(s->WorldPosition().x, held.x, 0.5);
    EXPECT_NEAR(s->WorldPosition().y, held.y, 0.5);
    // Let go where it was frozen, over the marking: the letter is placed all the same.
    Release("buttonStart");
    EXPECT_FALSE(s->activeSelf());
    EXPECT_TRUE(Active("mojis[0]"));
    EXPECT_FALSE(Hyousiki::s);

    // The letter for the post box is not one of the tiles: it follows the pointer.
    Vec3 home = letter->WorldPosition();
    Press("Tegami");
    MoveTo("Hyousiki");
    EXPECT_GT(letter->WorldPosition().y - home.y, 300);
    Release("Hyousiki");
    EXPECT_NEAR(letter->WorldPosition().y, home.y, 0.5);
}
}  // namespace
