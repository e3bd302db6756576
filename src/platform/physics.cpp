#include "platform/physics.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>
#include <vector>

namespace {
struct Registry {
    std::vector<Collider2D*> colliders;  // creation order
    std::set<std::pair<std::uint64_t, std::uint64_t>> touching;  // object ids, ordered pair (area, other)
};
Registry& Reg() {
    static Registry r;
    return r;
}

bool Live(const Collider2D* c) { return c->IsActiveAndEnabled(); }

void Notify(GameObject* target, GameObject* other, int what) {
    for (auto* comp : target->GetComponents<Component>()) {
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
    return {p.x + offset.x * s.x, p.y + offset.y * s.y};
}
Vec2 Collider2D::WorldHalfExtents() const {
    Vec3 s = gameObject->WorldScale();
    return {std::abs(boxSize.x * s.x) / 2, std::abs(boxSize.y * s.y) / 2};
}
float Collider2D::WorldRadius() const {
    Vec3 s = gameObject->WorldScale();
    return radius * std::max(std::abs(s.x), std::abs(s.y));
}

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
    float nx = std::clamp(cc.x, bc.x - h.x, bc.x + h.x), ny = std::clamp(cc.y, bc.y - h.y, bc.y + h.y);
    float r = circ.WorldRadius();
    return (cc.x - nx) * (cc.x - nx) + (cc.y - ny) * (cc.y - ny) < r * r;
}

namespace Physics {
void TriggerPass() {
    auto& reg = Reg();
    std::vector<Collider2D*> live;
    for (auto* c : reg.colliders)
        if (Live(c)) live.push_back(c);
    std::set<std::pair<std::uint64_t, std::uint64_t>> now;
    struct Call {
        std::uint64_t target, other;
        int what;
    };
    std::vector<Call> calls;
    for (auto* area : live) {
        if (!area->isTrigger) continue;
        for (auto* other : live) {
            if (other == area || other->gameObject == area->gameObject) continue;
            if (!area->Overlaps(*other)) continue;
            auto key = std::make_pair(area->gameObject->Id(), other->gameObject->Id());
            if (!now.insert(key).second) continue;
            bool entered = !reg.touching.count(key);
            // Both sides hear of it, as with any trigger contact.
            calls.push_back({key.first, key.second, entered ? 0 : 1});
            if (entered) calls.push_back({key.first, key.second, 1});
            if (!other->isTrigger) {
                calls.push_back({key.second, key.first, entered ? 0 : 1});
                if (entered) calls.push_back({key.second, key.first, 1});
            }
        }
    }
    for (auto& key : reg.touching)
        if (!now.count(key)) {
            calls.push_back({key.first, key.second, 2});
            calls.push_back({key.second, key.first, 2});
        }
    reg.touching = std::move(now);
    for (auto& c : calls) {
        GameObject* t = FindObjectById(c.target);
        GameObject* o = FindObjectById(c.other);
        if (t && o && t->activeInHierarchy()) Notify(t, o, c.what);
    }
}
void Reset() { Reg().touching.clear(); }
}  // namespace Physics
