/*
 * Moves, scales and fades objects over time from one shared list. The starting functions read the
 * object's present value and Begin records it with the runtime's time. AdvanceAll works out each
 * value afresh from the time elapsed, not from its argument, and then drops the finished entries.
 */
#include "platform/tween.h"

#include <algorithm>
#include <vector>

#include "platform/runtime.h"
#include "platform/ui.h"

namespace Tween {
namespace {
enum class Prop { Position, Scale, Alpha };
struct Active {
    // An id, not a pointer, so AdvanceAll can find that the object is gone and drop the entry.
    std::uint64_t object;
    Prop prop;
    Vec3 from, to;
    double start, seconds;
    Ease ease;
};
std::vector<Active>& List() {
    static std::vector<Active> list;
    return list;
}

void Begin(GameObject* o, Prop prop, Vec3 from, Vec3 to, double seconds, Ease ease) {
    if (!o) return;
    auto& l = List();
    std::erase_if(l, [&](const Active& a) { return a.object == o->Id() && a.prop == prop; });
    l.push_back({o->Id(), prop, from, to, Runtime::Get().time, seconds, ease});
}

// OutQuad starts fast and slows down: at t = 0.5 it gives 1 - 0.25 = 0.75 of the way.
double Eased(double t, Ease e) { return e == Ease::OutQuad ? 1 - (1 - t) * (1 - t) : t; }

void Apply(GameObject* o, Prop prop, Vec3 v) {
    switch (prop) {
        case Prop::Position: o->localPosition = v; break;
        case Prop::Scale: o->localScale = v; break;
        case Prop::Alpha:
            if (auto* img = o->GetComponent<Image>()) img->color.a = v.x;
            if (auto* txt = o->GetComponent<Text>()) txt->color.a = v.x;
            break;
    }
}

// An object with both parts fades from its image's alpha, though Apply then sets both. Alpha
// travels in x, so it shares the Vec3 path.
float AlphaOf(GameObject* o) {
    if (auto* img = o->GetComponent<Image>()) return img->color.a;
    if (auto* txt = o->GetComponent<Text>()) return txt->color.a;
    return 1;
}
}  // namespace

void ScaleTo(GameObject* o, Vec3 scale, double seconds, Ease ease) {
    if (o) Begin(o, Prop::Scale, o->localScale, scale, seconds, ease);
}
void MoveBy(GameObject* o, Vec3 delta, double seconds, Ease ease) {
    // The delta counts from where the object is now: at x = 2 on its way to 4, a delta of 3 aims
    // at 5, not 7.
    if (o) Begin(o, Prop::Position, o->localPosition, o->localPosition + delta, seconds, ease);
}
void MoveTo(GameObject* o, Vec3 local, double seconds, Ease ease) {
    if (o) Begin(o, Prop::Position, o->localPosition, local, seconds, ease);
}
void FadeTo(GameObject* o, float alpha, double seconds, Ease ease) {
    if (o) Begin(o, Prop::Alpha, Vec3(AlphaOf(o), 0), Vec3(alpha, 0), seconds, ease);
}

bool Running(GameObject* o) {
    return o && std::any_of(List().begin(), List().end(), [&](const Active& a) { return a.object == o->Id(); });
}

Vec3 Destination(GameObject* o) {
    for (const Active& a : List())
        if (a.object == o->Id() && a.prop == Prop::Position) return a.to;
    return o->localPosition;
}

void AdvanceAll(double) {
    double now = Runtime::Get().time;
    auto& l = List();
    auto copy = l;
    std::vector<std::pair<std::uint64_t, Prop>> finished;
    for (auto& a : copy) {
        GameObject* o = FindObjectById(a.object);
        if (!o) {
            finished.push_back({a.object, a.prop});
            continue;
        }
        double t = a.seconds <= 0 ? 1 : std::clamp((now - a.start) / a.seconds, 0.0, 1.0);
        // The small margin lets a tween finish this frame when rounding leaves the elapsed time
        // just short of its length.
        if (now - a.start >= a.seconds - 1e-9) t = 1;
        float k = static_cast<float>(Eased(t, a.ease));
        Apply(o, a.prop, a.from + (a.to - a.from) * k);
        if (t >= 1) finished.push_back({a.object, a.prop});
    }
    // Begin keeps at most one entry per object and property, so this pair picks out exactly the
    // finished tween.
    for (auto& f : finished)
        std::erase_if(l, [&](const Active& a) { return a.object == f.first && a.prop == f.second; });
}

bool Busy() { return !List().empty(); }

void Reset() { List().clear(); }
}  // namespace Tween
