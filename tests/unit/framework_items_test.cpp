// The item box, the draggable items and the drop targets in a fixture stage scene.
#include <functional>

#include "framework_fixture.h"

using namespace FixtureStage;

namespace {
constexpr int stage2 = 4, stage3 = 5;
const Vec3 firstSlot{-410, -677, 0};

std::vector<int> Box() { return ItemBox::instance->ItemList; }
}  // namespace

TEST_F(FrameworkTest, APickUpShowsTheItemGetPanelAndOkPutsItInTheBox) {
    RegisterStage(stage2);
    Load(stage2);
    Trace::Clear();
    TapOn("Item0Pickup");
    EXPECT_TRUE(Traced("sfx 0"));
    EXPECT_FALSE(Active("Item0Pickup"));
    EXPECT_TRUE(Active("ItemBox/ItemGetImage"));
    EXPECT_TRUE(Active("ItemGet[0]"));
    EXPECT_TRUE(Active("ItemBox/panel"));
    EXPECT_FALSE(Active("Item0"));
    EXPECT_TRUE(Box().empty());

    TapOn("ItemBox/OKButton");
    EXPECT_FALSE(Active("ItemBox/ItemGetImage"));
    EXPECT_FALSE(Active("ItemGet[0]"));
    EXPECT_FALSE(Active("ItemBox/panel"));
    EXPECT_TRUE(Active("Item0"));
    EXPECT_EQ(Obj("Item0").localPosition, firstSlot);
    EXPECT_EQ(Box(), std::vector<int>{0});
}

TEST_F(FrameworkTest, TheBoxTakesFiveConfirmedItemsAndRefusesASixth) {
    RegisterStage(stage2);
    Load(stage2);
    for (int i = 0; i < 4; ++i) PickUp("Item" + std::to_string(i));
    TapOn("Item4Pickup");
    // The item on the panel does not count yet, so one more is still taken.
    ASSERT_EQ(Box().size(), 4u);
    Obj("Item5Pickup").GetComponent<ItemManager>()->OnTihs();
    EXPECT_FALSE(Active("ItemBox/message"));
    EXPECT_FALSE(Active("Item5Pickup"));
    TapOn("ItemBox/OKButton");
    ASSERT_EQ(Box().size(), 5u);

    Trace::Clear();
    TapOn("SakanaPickup");
    EXPECT_TRUE(Traced("sfx 0"));
    EXPECT_TRUE(Active("SakanaPickup"));
    EXPECT_TRUE(Active("ItemBox/message"));
    EXPECT_TRUE(Active("ItemBox/panelIcon"));
    EXPECT_EQ(Obj("fullText").GetComponent<Text>()->text, "The itembox is full...");
    EXPECT_FALSE(Active("ItemBox/ItemGetImage"));

    TapOn("message/CloseButton");
    EXPECT_FALSE(Active("ItemBox/message"));
    EXPECT_FALSE(Active("ItemBox/panelIcon"));
}

TEST_F(FrameworkTest, IconsTakeTheSlotsInOrderAndCloseUpWhenOneIsUsed) {
    RegisterStage(stage2);
    Load(stage2);
    PickUp("Sakana");  // item 7
    PickUp("Item2");
    PickUp("Item4");
    EXPECT_EQ(Obj("Sakana").localPosition, Vec3(-410, -677, 0));
    EXPECT_EQ(Obj("Item2").localPosition, Vec3(-200, -677, 0));
    EXPECT_EQ(Obj("Item4").localPosition, Vec3(10, -677, 0));

    Obj("Item2").SetActive(false);
    Obj("Item2").GetComponent<IconManager>()->OnUseThis();
    EXPECT_EQ(Box(), (std::vector<int>{fishItem, 4}));
    EXPECT_EQ(Obj("Sakana").localPosition, Vec3(-410, -677, 0));
    EXPECT_EQ(Obj("Item4").localPosition, Vec3(-200, -677, 0));
}

TEST_F(FrameworkTest, AReleaseUsesTheFirstRowWhoseFlagIsSetAndConsumesOnlyThatFlag) {
    struct Case {
        const char* what;
        Vec2 at;
        int toOk, toFail;
    };
    const Case cases[] = {{"over both dishes", overBoth, 1, 0},
                          {"over the right dish", overOkOnly, 1, 0},
                          {"over the wrong dish", overNgOnly, 0, 1}};
    RegisterStage(stage2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(stage2);
        PickUp("Sakana");
        Press(firstSlot.xy());
        MoveTo(c.at);
        Frames(1);
        bool okWasSet = SaraOK::correct, ngWasSet = SaraNG::uncorrect;
        Release(c.at);
        EXPECT_EQ(Controller().toOk, c.toOk);
        EXPECT_EQ(Controller().toFail, c.toFail);
        EXPECT_FALSE(Active("Sakana"));
        EXPECT_TRUE(Box().empty());
        // The used flag is cleared by the item; the other stays as its target set it.
        EXPECT_FALSE(c.toOk ? SaraOK::correct : SaraNG::uncorrect);
        if (c.toOk) {
            EXPECT_EQ(SaraNG::uncorrect, ngWasSet);
        } else {
            EXPECT_EQ(SaraOK::correct, okWasSet);
        }
    }
}

TEST_F(FrameworkTest, TheDraggedItemKeepsItsGrabOffsetAndDepthAndSnapsBackToWhereItWasPressed) {
    RegisterStage(stage2);
    Load(stage2);
    PickUp("Sakana");
    GameObject& fish = Obj("Sakana");
    fish.localPosition.z = 3;
    const Vec3 home = fish.WorldPosition();
    const Vec2 grab{30, -20};  // where on the icon the finger went down
    Press(home.xy() + grab);
    for (Vec2 p : {Vec2{-100, -200}, away}) {
        MoveTo(p);
        EXPECT_NEAR(fish.WorldPosition().x, p.x - grab.x, 0.01);
        EXPECT_NEAR(fish.WorldPosition().y, p.y - grab.y, 0.01);
        EXPECT_NEAR(fish.WorldPosition().z, 3, 0.01);
    }
    Release(away);
    EXPECT_EQ(fish.WorldPosition(), home);
    EXPECT_TRUE(fish.activeSelf());
    EXPECT_EQ(Controller().toOk + Controller().toFail, 0);
}

TEST_F(FrameworkTest, AGuardedRowSnapsBackAndLeavesTheFlagsAlone) {
    RegisterStage(stage2);
    Load(stage2);
    PickUp("Sakana");
    FixtureManager::refuse = true;
    Press(firstSlot.xy());
    MoveTo(overBoth);
    Frames(1);
    Release(overBoth);
    // The first set flag decides: its guard refuses, the wrong dish is not looked at.
    EXPECT_EQ(Controller().toOk + Controller().toFail, 0);
    EXPECT_EQ(Obj("Sakana").WorldPosition(), firstSlot);
    EXPECT_TRUE(SaraOK::correct);
    EXPECT_TRUE(SaraNG::uncorrect);
}

TEST_F(FrameworkTest, AnItemWithoutRowsForTheSceneStaysWhereItIsLetGo) {
    RegisterStage(stage2);
    RegisterStage(stage3);
    for (int index : {stage2, stage3}) {
        SCOPED_TRACE(index);
        Load(index);
        PickUp("Item0");  // a Key: no rows here
        Press(firstSlot.xy());
        MoveTo(overBoth);
        Frames(1);
        Release(overBoth);
        EXPECT_EQ(Obj("Item0").WorldPosition(), Vec3(overBoth));
        EXPECT_TRUE(Active("Item0"));
        EXPECT_EQ(Box(), std::vector<int>{0});
    }
}

TEST_F(FrameworkTest, NamesStepAsideForIconsAndRepeatedPickups) {
    BuildList::Register(stage2, "Stage2", StageScene([](StageSceneBuilder& b) {
                            b.DropTarget<Douzou>(b.CentreRoom(), {0, 0}, {200, 200});
                            b.Icon<DouzouCats>("Douzou", IconManager::Icon::Icon1, "kit/items/coin");
                            b.Pickup("Douzou", Item::object1, b.CentreRoom(), {0, 300}, "kit/items/coin");
                            b.Pickup("Douzou", Item::object1, b.LeftRoom(), {0, 300}, "kit/items/coin");
                            b.Panel();
                        }));
    Runtime::Get().LoadNow(stage2);
    EXPECT_TRUE(Obj("Douzou").GetComponent<DouzouCats>());
    EXPECT_TRUE(Obj("Douzou-2").GetComponent<Douzou>());
    EXPECT_EQ(Obj("DouzouPickup-2").Parent()->name, "LeftRoom");
    // The stage's own panel keeps the bare name beside the shared parts' panels.
    EXPECT_EQ(Obj("Cover/panel").name, "panel");
}

namespace {
struct Overlap {
    const char* what;
    std::function<void(GameObject&)> addTarget;
    const char* tag;
    bool* flag;  // null: no flag may be set
};
}  // namespace

TEST_F(FrameworkTest, DropTargetsSetTheFlagOfTheOverlappingTagUntilItLeaves) {
    const Overlap cases[] = {
        {"fish bone, burnable bin", [](GameObject& o) { o.AddComponent<Gomibako_Kanen>(); }, "SakanaBone",
         &Gomibako_Kanen::correct},
        {"fish bone, non-burnable bin", [](GameObject& o) { o.AddComponent<Gomibako_Hunen>(); }, "SakanaBone",
         &Gomibako_Hunen::uncorrect},
        {"phone, black cat", [](GameObject& o) { o.AddComponent<CatKuro>(); }, "Sumaho", &CatKuro::kabe1},
        {"phone, white cat", [](GameObject& o) { o.AddComponent<CatSiro>(); }, "Sumaho", &CatSiro::kabe2},
        {"phone, calico", [](GameObject& o) { o.AddComponent<CatMike>(); }, "Sumaho", &CatMike::kabe3},
        {"tag of another case", [](GameObject& o) { o.AddComponent<SaraOK>(); }, "sakana", nullptr},
        {"untagged", [](GameObject& o) { o.AddComponent<SaraOK>(); }, "", nullptr},
    };
    for (const Overlap& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime::Get().Reset();
        BuildList::Register(50, "Targets", [&c](Scene& s) {
            GameObject& target = Kit::Node(s, "target");
            Kit::BoxCollider(target, {200, 200}, true);
            c.addTarget(target);
            GameObject& item = Kit::Node(s, "item", nullptr, {50, 0});
            item.tag = c.tag;
            Kit::BoxCollider(item, {100, 100}, false);
        });
        Runtime::Get().LoadNow(50);
        Frames(1);
        if (c.flag) {
            EXPECT_TRUE(*c.flag);
        }
        EXPECT_FALSE(SaraOK::correct);
        Obj("item").localPosition = {600, 0, 0};
        Frames(1);
        if (c.flag) {
            EXPECT_FALSE(*c.flag);
        }
    }
}

TEST_F(FrameworkTest, AnyObjectLeavingClearsAllFlagsOfTheTarget) {
    BuildList::Register(50, "Targets", [](Scene& s) {
        GameObject& dish = Kit::Node(s, "dish");
        Kit::BoxCollider(dish, {300, 300}, true);
        dish.AddComponent<SaraOK>();
        for (const char* tag : {"Sakana", "Water"}) {
            GameObject& item = Kit::Node(s, tag);
            item.tag = tag;
            Kit::BoxCollider(item, {100, 100}, false);
        }
    });
    Runtime::Get().LoadNow(50);
    Frames(1);
    ASSERT_TRUE(SaraOK::correct && SaraOK::water);
    Obj("Water").localPosition = {600, 0, 0};
    Frames(1);
    EXPECT_FALSE(SaraOK::correct);
    EXPECT_FALSE(SaraOK::water);
    Frames(1);  // the fish still lies there
    EXPECT_TRUE(SaraOK::correct);
    EXPECT_FALSE(SaraOK::water);
}

namespace {
// A phone over the black cat, told on every held frame what it is over.
struct PhoneStage {
    static inline int overKuro = 0, overNone = 0;
    static inline bool frozen = false;
    static void Build(StageSceneBuilder& b) {
        b.DropTarget<CatKuro>(b.CentreRoom(), okDish, dishSize);
        b.Pickup("Sumaho", Item::object1, b.CentreRoom(), {300, -100}, "kit/items/coin",
                 StageSceneBuilder::PickupKind::Sumaho)
            .SetsOnPickup(frozen);
        b.Icon<Sumaho>("Sumaho", IconManager::Icon::Icon1, "kit/items/coin")
            .WhileHeld({{&CatKuro::kabe1, [] { ++overKuro; }}}, [] { ++overNone; })
            .FreezeWhile(frozen);
    }
};
}  // namespace

TEST_F(FrameworkTest, AHeldItemIsDraggedOnEveryFrameEvenWhenThePointerRests) {
    BuildList::Register(stage2, "Stage2", StageScene(PhoneStage::Build));
    Load(stage2);
    TapOn("SumahoPickup");
    EXPECT_TRUE(PhoneStage::frozen);  // the pick-up records itself
    PhoneStage::frozen = false;
    TapOn("ItemBox/OKButton");
    PhoneStage::overKuro = PhoneStage::overNone = 0;
    Press(firstSlot.xy());
    EXPECT_EQ(PhoneStage::overNone, 0);  // no drag on the press's own frame
    MoveTo(okDish);
    Frames(30);  // held still over the cat
    EXPECT_GE(PhoneStage::overKuro, 29);
    EXPECT_LE(PhoneStage::overKuro + PhoneStage::overNone, 31);
    int none = PhoneStage::overNone;
    Release(okDish);
    // Let go: back to its slot, told it is over nothing, still in the box.
    EXPECT_EQ(PhoneStage::overNone, none + 1);
    EXPECT_EQ(Obj("Sumaho").WorldPosition(), firstSlot);
    EXPECT_TRUE(Active("Sumaho"));
}

TEST_F(FrameworkTest, AFrozenItemStaysPutButItsReleaseStillRuns) {
    BuildList::Register(stage2, "Stage2", StageScene(PhoneStage::Build));
    Load(stage2);
    PickUp("Sumaho");
    PhoneStage::frozen = true;
    PhoneStage::overNone = 0;
    Press(firstSlot.xy());
    MoveTo(away);
    Frames(5);
    EXPECT_EQ(Obj("Sumaho").WorldPosition(), firstSlot);
    EXPECT_EQ(PhoneStage::overNone, 0);
    Release(away);
    EXPECT_EQ(PhoneStage::overNone, 1);
    PhoneStage::frozen = false;
}

TEST_F(FrameworkTest, AnOverlapEndsWithItsSceneSoNoFlagOutlivesIt) {
    RegisterStage(stage2);
    Load(stage2);
    PickUp("Sakana");
    Press(firstSlot.xy());
    MoveTo(overOkOnly);
    Frames(1);
    ASSERT_TRUE(SaraOK::correct);
    // The stage ends (a timer, say) with the fish still held over the dish.
    Load(stage2);
    EXPECT_FALSE(SaraOK::correct);
    PickUp("Sakana");
    Press(firstSlot.xy());
    MoveTo(away);
    Release(away);
    EXPECT_EQ(Controller().toOk, 0);
    EXPECT_TRUE(Active("Sakana"));
}
