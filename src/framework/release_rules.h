#pragma once
// A draggable item's release as a table, one row per possible use, tested in order:
//
//   const ReleaseRules rules = {
//       // stage    guard                                  flag               use
//       {Stage(2),                                        &SaraOK::correct,   Call(&Stage2Manager::AttachFishtoOK)},
//       {Stage(11), SnapBackWhile(Stage11Manager::onPainting), &RoadMoji::correct, Call(&Stage11Manager::AttachWtoRoad)},
//       {Stage(12),                                       &SaraOK::correct,   Start(&Stage12Manager::OK)},
//   };
//
// Of the rows of the item's scene, the first whose drop-target flag is set decides: its
// guard, when it holds, snaps the item back; otherwise the item is used. No flag set:
// the item snaps back. No row for the scene at all: the release does nothing.
#include <functional>
#include <vector>

#include "framework/stage_controller.h"

// What the stage controller is told when the item is used.
using Use = std::function<void()>;

// A handler of the stage controller on "GameManager".
template <class C>
Use Call(void (C::*handler)()) {
    return [handler] {
        if (C* c = StageController<C>()) (c->*handler)();
    };
}
// A timed sequence of the stage controller, started on it (the sequence must be public).
template <class C>
Use Start(Sequence (C::*sequence)()) {
    return [sequence] {
        if (C* c = StageController<C>()) c->StartSequence((c->*sequence)());
    };
}

// The scene a row belongs to, as a build index: Stage(2) is build index 4.
struct StageIndex {
    int buildIndex;
};
constexpr StageIndex Stage(int stageNumber) { return {stageNumber + 2}; }
// Rows of the items that are the same in every scene.
inline constexpr StageIndex AnyStage{-1};

// A class-wide flag of a stage controller that refuses a use while it holds.
struct Guard {
    const bool* flag = nullptr;
    bool refuseWhen = true;
    bool Refuses() const { return flag && *flag == refuseWhen; }
};
inline Guard SnapBackWhile(const bool& flag) { return {&flag, true}; }
inline Guard SnapBackUnless(const bool& flag) { return {&flag, false}; }
// A drag guard: the item does not move while the flag is true.
inline Guard FreezeWhile(const bool& flag) { return {&flag, true}; }

// After the use, the (now hidden) item may also go back to where it was pressed.
enum class Then { Done, PutBack };

struct ReleaseRule {
    ReleaseRule(StageIndex stage, bool* flag, Use use, Then then = Then::Done)
        : stage(stage.buildIndex), flag(flag), use(std::move(use)), then(then) {}
    ReleaseRule(StageIndex stage, Guard guard, bool* flag, Use use, Then then = Then::Done)
        : stage(stage.buildIndex), guard(guard), flag(flag), use(std::move(use)), then(then) {}

    bool AppliesIn(int buildIndex) const { return stage == AnyStage.buildIndex || stage == buildIndex; }

    int stage;
    Guard guard;
    bool* flag;
    Use use;
    Then then;
};

using ReleaseRules = std::vector<ReleaseRule>;
