/*
 * Finds contacts between colliders and turns them into enter, stay and exit calls on components.
 * Colliders enlist themselves when constructed and leave when destroyed. TriggerPass measures the
 * live ones, compares the overlapping pairs with those kept from the pass before, and sends the
 * calls only after the new pairs are stored. Pairs are kept as object ids, because either object
 * may be destroyed between passes. Quiet uses the same overlap test but tells no one and leaves
 * the pairs alone.
 */
#include "platform/physics.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>
#include <vector>

namespace {
struct Registry {
    std::vector<Collider2D*> colliders;  // creation order
    // It must stay sorted, since TriggerPass looks pairs up by binary search.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> touching;  // sorted (area, other) object ids
};
Registry& Reg() {
    static Registry r;
    return r;
}

bool Live(const Collider2D* c) { return c->IsActiveAndEnabled(); }

void Notify(GameObject* target, GameObject* other, int what) {
    // By index: a callback may add components.
    auto& comps = target->Components();
    // n is fixed at the start, so components added by a callback are not called in this round; the
    // second test covers a list that has shrunk.
    for (size_t i = 0, n = comps.size(); i < n && i < comps.size(); ++i) {
        Component* comp = comps[i].get();
        // Tested just before each call, because an earlier callback may have disabled or destroyed
        // this component.
        if (!comp->IsActiveAndEnabled()) continue;
        if (what == 0) comp->OnTriggerEnter2D(*other);
        else if (what == 1) comp->OnTriggerStay2D(*other);
        else comp->OnTriggerExit2D(*other);
    }
}
}  // namespace

Collider2D::Collider2D() { Reg().colliders.push_back(this); }
Collider2D::~Collider2D() {
    auto& v = Reg().colliders;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

Vec2 Collider2D::WorldCentre() const {
    Vec3 p = gameObject->WorldPosition();
    Vec3 s = gameObject->WorldScale();
    // The offset is in local units: 10 under a world scale of 2 moves the centre by 20.
    return {p.x + offset.x * s.x, p.y + offset.y * s.y};
}
Vec2 Collider2D::WorldHalfExtents() const {
    Vec3 s = gameObject->WorldScale();
    // A mirrored object has a negative scale, and abs keeps the extents positive: a width of 100
    // at scale -2 gives a half width of 100.
    return {std::abs(boxSize.x * s.x) / 2, std::abs(boxSize.y * s.y) / 2};
}
float Collider2D::WorldRadius() const {
    Vec3 s = gameObject->WorldScale();
    // The larger axis decides, so the shape stays a circle: radius 50 under a scale of 2 by 3
    // becomes 150.
    return radius * std::max(std::abs(s.x), std::abs(s.y));
}

// Points on the edge count as inside, whereas Overlaps does not count shapes that merely touch.
bool Collider2D::Contains(Vec2 p) const {
    Vec2 c = WorldCentre();
    if (shape == Shape::Circle) {
        float r = WorldRadius();
        return (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y) <= r * r;
    }
    Vec2 h = WorldHalfExtents();
    return std::abs(p.x - c.x) <= h.x && std::abs(p.y - c.y) <= h.y;
}

bool Collider2D::Overlaps(const Collider2D& o) const {
    Vec2 a = WorldCentre(), b = o.WorldCentre();
    auto boxOf = [](const Collider2D& c) {
        return c.shape == Shape::Circle ? Vec2{c.WorldRadius(), c.WorldRadius()} : c.WorldHalfExtents();
    };
    if (shape == Shape::Circle && o.shape == Shape::Circle) {
        float r = WorldRadius() + o.WorldRadius();
        // Squared distances avoid a square root. Two circles of radius 50 with centres exactly 100
        // apart do not overlap.
        return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) < r * r;
    }
    if (shape == Shape::Box && o.shape == Shape::Box) {
        Vec2 ha = WorldHalfExtents(), hb = o.WorldHalfExtents();
        return std::abs(a.x - b.x) < ha.x + hb.x && std::abs(a.y - b.y) < ha.y + hb.y;
    }
    // Box against circle: nearest point of the box to the circle's centre.
    const Collider2D& box = shape == Shape::Box ? *this : o;
    const Collider2D& circ = shape == Shape::Box ? o : *this;
    Vec2 bc = box.WorldCentre(), cc = circ.WorldCentre(), h = boxOf(box);
    // For a box of half width 50 at the origin and a circle of radius 40 at x 80, nx is 50 and the
    // gap 30, so they overlap. A centre inside the box clamps to itself, giving a distance of 0.
    float nx = std::clamp(cc.x, bc.x - h.x, bc.x + h.x), ny = std::clamp(cc.y, bc.y - h.y, bc.y + h.y);
    float r = circ.WorldRadius();
    return (cc.x - nx) * (cc.x - nx) + (cc.y - ny) * (cc.y - ny) < r * r;
}

namespace Physics {
namespace {
// World bounds of one collider, computed once per pass.
struct Body {
    Collider2D* c;
    Vec2 centre, half;
    float radius;
    bool circle;
    bool trigger;
    GameObject* object;
    std::uint64_t id;
};

// Applies the same rules as Collider2D::Overlaps to bounds already measured; a change to one has
// to be made in the other to keep them in agreement.
bool Overlap(const Body& a, const Body& b) {
    float dx = a.centre.x - b.centre.x, dy = a.centre.y - b.centre.y;
    if (a.circle && b.circle) {
        float r = a.radius + b.radius;
        return dx * dx + dy * dy < r * r;
    }
    if (!a.circle && !b.circle) return std::abs(dx) < a.half.x + b.half.x && std::abs(dy) < a.half.y + b.half.y;
    const Body& box = a.circle ? b : a;
    const Body& circ = a.circle ? a : b;
    float nx = std::clamp(circ.centre.x, box.centre.x - box.half.x, box.centre.x + box.half.x);
    float ny = std::clamp(circ.centre.y, box.centre.y - box.half.y, box.centre.y + box.half.y);
    float ex = circ.centre.x - nx, ey = circ.centre.y - ny;
    return ex * ex + ey * ey < circ.radius * circ.radius;
}

// The live colliders' bounds, in creation order.
const std::vector<Body>& Bodies() {
    // One shared buffer, refilled on each call: the returned reference shows new contents after
    // the next call, and its pointers hold only while the colliders and objects live.
    static std::vector<Body> bodies;
    bodies.clear();
    bodies.reserve(Reg().colliders.size());
    for (auto* c : Reg().colliders) {
        if (!Live(c)) continue;
        bool circle = c->shape == Collider2D::Shape::Circle;
        float r = circle ? c->WorldRadius() : 0;
        bodies.push_back({c, c->WorldCentre(), circle ? Vec2{r, r} : c->WorldHalfExtents(), r, circle, c->isTrigger,
                          c->gameObject, c->gameObject->Id()});
    }
    return bodies;
}
}  // namespace

void TriggerPass() {
    auto& reg = Reg();
    const std::vector<Body>& bodies = Bodies();
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    static std::vector<Key> now;
    now.clear();
    auto was = [&](const Key& k) { return std::binary_search(reg.touching.begin(), reg.touching.end(), k); };
    struct Call {
        std::uint64_t target, other;
        int what;
    };
    static std::vector<Call> calls;
    calls.clear();
    for (auto& area : bodies) {
        if (!area.trigger) continue;
        for (auto& other : bodies) {
            // Colliders on the same object never count as touching each other.
            if (other.object == area.object || !Overlap(area, other)) continue;
            Key key{area.id, other.id};
            now.push_back(key);
            bool entered = !was(key);
            // Both sides hear of it, as with any trigger contact.
            calls.push_back({key.first, key.second, entered ? 0 : 1});
            // A new contact gets its enter and its first stay in the same pass.
            if (entered) calls.push_back({key.first, key.second, 1});
            // When the other side is a trigger too, the loops meet the pair again with the roles
            // swapped and queue its call then. A plain collider never takes the area role, so its
            // call is queued here.
            if (!other.trigger) {
                calls.push_back({key.second, key.first, entered ? 0 : 1});
                if (entered) calls.push_back({key.second, key.first, 1});
            }
        }
    }
    std::sort(now.begin(), now.end());
    // Objects with several colliders can yield the same pair more than once; unique drops only
    // neighbours, hence the sort before it.
    now.erase(std::unique(now.begin(), now.end()), now.end());
    for (auto& key : reg.touching)
        if (!std::binary_search(now.begin(), now.end(), key)) {
            calls.push_back({key.first, key.second, 2});
            calls.push_back({key.second, key.first, 2});
        }
    reg.touching.swap(now);
    // The queue is taken out of the static vector before any callback runs, so the loop walks a
    // list that nothing else can reach.
    auto pending = std::move(calls);
    calls.clear();
    for (auto& c : pending) {
        // Looked up afresh for each call, since an earlier callback may have destroyed either
        // object; the call is then dropped.
        GameObject* t = FindObjectById(c.target);
        GameObject* o = FindObjectById(c.other);
        if (t && o && t->activeInHierarchy()) Notify(t, o, c.what);
    }
}

void EndOverlapsIn(const Scene& scene) {
    auto& reg = Reg();
    std::vector<std::pair<GameObject*, GameObject*>> ended;
    // Pairs are removed before anyone is told, so the next TriggerPass does not find them ended
    // again. The rest keep their sorted order. A pair with one object already gone is removed
    // without a call.
    std::erase_if(reg.touching, [&](const auto& key) {
        GameObject* a = FindObjectById(key.first);
        GameObject* b = FindObjectById(key.second);
        bool leaving = (a && a->GetScene() == &scene) || (b && b->GetScene() == &scene);
        if (leaving && a && b) ended.push_back({a, b});
        return leaving;
    });
    for (auto [a, b] : ended) {
        if (a->activeInHierarchy()) Notify(a, b, 2);
        if (b->activeInHierarchy()) Notify(b, a, 2);
    }
}

bool Quiet() {
    // A contact under way brings stay calls on each pass, so it is never quiet.
    if (!Reg().touching.empty()) return false;
    bool trigger = false;
    for (const Collider2D* c : Reg().colliders) trigger = trigger || (c->isTrigger && Live(c));
    // Without a live trigger no pair can form, which saves measuring the bodies.
    if (!trigger) return true;
    const std::vector<Body>& bodies = Bodies();
    for (auto& area : bodies) {
        if (!area.trigger) continue;
        for (auto& other : bodies)
            if (other.object != area.object && Overlap(area, other)) return false;
    }
    return true;
}

// Forgets the contacts without sending exits; the colliders stay enlisted, so pairs still
// overlapping enter again on the next pass.
void Reset() { Reg().touching.clear(); }
}  // namespace Physics
