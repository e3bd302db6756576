#pragma once
// A small stage scene made by the stage-scene builder, registered by the test itself at
// whatever build index the case needs, with a stub result scene and ending scenes.
#include <gtest/gtest.h>

#include <string>

#include "platform/prefs.h"
#include "platform/runtime.h"
#include "platform/trace.h"
#include "scenes/stage_builder.h"

// The fixture's stage controller: counts what the items told it.
class FixtureManager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    static bool refuse;  // a class-wide flag a row can be guarded by
    int toOk = 0;
    int toFail = 0;
    void AttachFishtoOK() { ++toOk; }
    void AttachFishtoFail() { ++toFail; }
};

namespace FixtureStage {
constexpr Vec2 okDish{0, 300}, ngDish{150, 300}, dishSize{300, 200};
constexpr Vec2 overBoth{75, 300}, overOkOnly{-100, 300}, overNgOnly{250, 300}, away{-300, 0};
// Pick-ups "Item0Pickup" ... "Item5Pickup" give items 0 to 5 (icons "Item0" ... with a Key
// component and no rows); "SakanaPickup" gives item 7, the fish, whose rows (stage 2's index
// only) are the right dish first, guarded by FixtureManager::refuse, then the wrong one.
constexpr int plainItems = 6;
constexpr int fishItem = 7;
void Build(StageSceneBuilder& b);
}  // namespace FixtureStage

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The fixture stage at a build index; the title, stage select, result and ending scenes as stubs.
    void RegisterStage(int buildIndex);
    void Load(int buildIndex);  // loads it and runs its first frame (Start)
    void Frames(int n);
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    void Press(Vec2 world);
    void MoveTo(Vec2 world);
    void Release(Vec2 world);
    void Tap(Vec2 world);
    // Taps where a finger would press the named object ("ItemBox/OKButton").
    void TapOn(const std::string& path);
    // Taps the pick-up, then OK on the item-get panel.
    void PickUp(const std::string& tag);

    GameObject& Obj(const std::string& path) const;
    bool Active(const std::string& path) const { return Obj(path).activeInHierarchy(); }
    std::string SceneName() const;
    FixtureManager& Controller() const;
    static bool Traced(const std::string& part);
    // Index of the first trace line containing `part`, or -1.
    static int TraceLine(const std::string& part);
};
