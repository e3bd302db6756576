#pragma once
// A draggable item's release as rows that the stage's scene builder hands it, tested in order:
//
//   b.Icon<Sakana>("Sakana", IconManager::Icon::Icon1, "kit/items/fish").Uses({
//       // guard (optional)                           flag                use
//       {&SaraOK::correct,                                                 Call(&Stage2Manager::AttachFishtoOK)},
//       {SnapBackWhile(Stage10Manager::onMatatabileft), &SaraNG::uncorrect, Start(&Stage10Manager::Fail1), Then::PutBack},
//   });
//
// The first row whose drop-target flag is set decides: its guard, when it holds, snaps the
// item back; otherwise the item is used. No flag set: the item snaps back. An item given no
// rows at all does nothing on release.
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

inline void Tell(const Use& use) {
    if (use) use();
}

// A class-wide flag of a stage controller that refuses a use while it holds.
struct Guard {
    const bool* flag = nullptr;
    bool refuseWhen = true;
    bool Refuses() const { return flag && *flag == refuseWhen; }
};
inline Guard SnapBackWhile(const bool& flag) { return {&flag, true}; }
inline Guard SnapBackUnless(const bool& flag) { return {&flag, false}; }

// After the use, the (now hidden) item may also go back to where it was pressed.
enum class Then { Done, PutBack };

struct ReleaseRule {
    ReleaseRule(bool* flag, Use use, Then then = Then::Done) : flag(flag), use(std::move(use)), then(then) {}
    ReleaseRule(Guard guard, bool* flag, Use use, Then then = Then::Done)
        : guard(guard), flag(flag), use(std::move(use)), then(then) {}

    Guard guard;
    bool* flag;
    Use use;
    Then then;
};

using ReleaseRules = std::vector<ReleaseRule>;
