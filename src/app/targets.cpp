/*
 * Translates between the words a script uses for objects and the objects themselves, and between
 * screen and design points. FindTarget goes from word to object; ScriptNameOf goes back, offering
 * only a word that FindTarget resolves to that same object. Both depend on the search order here,
 * so changing it can change what an existing script hits.
 */
#include "app/targets.h"

#include "platform/camera.h"
#include "platform/physics.h"
#include "platform/runtime.h"
#include "platform/ui.h"

namespace {
bool InSharedPart(const GameObject* o) {
    for (; o; o = o->Parent())
        if (o->sharedPart) return true;
    return false;
}

// Active scene first, then scenes added on top, then kept objects.
std::vector<Scene*> SearchOrder() {
    auto& rt = Runtime::Get();
    std::vector<Scene*> order;
    if (rt.Active()) order.push_back(rt.Active());
    for (auto& s : rt.Loaded())
        if (s.get() != rt.Active()) order.push_back(s.get());
    order.push_back(&rt.Kept());
    return order;
}

// The label must match in full, and a button that is inactive, itself or through a parent, is
// passed over.
GameObject* ByOperation(const std::string& op) {
    auto bound = [&](GameObject& o) {
        if (!o.activeInHierarchy()) return false;
        auto* b = o.GetComponent<Button>();
        if (!b) return false;
        for (auto& binding : b->onClick)
            if (binding.label == op) return true;
        return false;
    };
    for (Scene* s : SearchOrder())
        if (GameObject* o = s->FirstObject(bound)) return o;
    return nullptr;
}

// A name with a slash is looked up as a path. For a bare name both passes run on one scene before
// the next is tried, so a shared part's object in the active scene wins over a plain one in a
// later scene.
GameObject* ByName(const std::string& name) {
    bool path = name.find('/') != std::string::npos;
    for (Scene* s : SearchOrder()) {
        if (path) {
            if (GameObject* o = s->Find(name)) return o;
            continue;
        }
        // The scene's own objects before those of a shared part.
        for (int pass = 0; pass < 2; ++pass)
            if (GameObject* o = s->FirstObject([&](GameObject& o) { return o.name == name && (pass == 1 || !InSharedPart(&o)); }))
                return o;
    }
    return nullptr;
}
}  // namespace

GameObject* FindTarget(const std::string& target, std::string& why) {
    if (!target.empty() && target[0] == '@') {
        GameObject* o = ByOperation(target.substr(1));
        if (!o) why = "no active object is bound to " + target.substr(1);
        return o;
    }
    GameObject* o = ByName(target);
    if (!o) why = "no object named \"" + target + "\"";
    return o;
}

// The collider's centre counts only when some component takes the pointer; otherwise the object's
// own position is used.
Vec2 TapPoint(const GameObject& o) {
    bool takesPointer = false;
    for (auto& c : o.Components())
        if (c->TakesPointer()) takesPointer = true;
    if (takesPointer)
        if (auto* col = o.GetComponent<Collider2D>()) return col->WorldCentre();
    return o.WorldPosition().xy();
}

// Allows half a unit beyond the view: with the camera at x 0 and a half width of 5, 5.5 still
// counts and 5.6 does not.
bool OnScreen(Vec2 p) {
    Camera* cam = Camera::main();
    Vec2 half = cam->VisibleHalfExtents();
    Vec3 c = cam->gameObject ? cam->gameObject->WorldPosition() : Vec3();
    return p.x >= c.x - half.x - 0.5f && p.x <= c.x + half.x + 0.5f && p.y >= c.y - half.y - 0.5f &&
           p.y <= c.y + half.y + 0.5f;
}

std::string TapOperation(const GameObject& o) {
    std::string ops;
    if (auto* b = o.GetComponent<Button>())
        for (auto& binding : b->onClick) ops += (ops.empty() ? "" : ",") + binding.label;
    return ops;
}

// Of two objects with the same name, the one found second fails the test on its name and falls to
// its button labels, then its path. When all fail the result is empty, and the recorder writes a
// point instead.
std::string ScriptNameOf(const GameObject& o) {
    // A path last: it is long, and breaks when a parent is renamed.
    std::vector<std::string> names{o.name};
    if (auto* b = o.GetComponent<Button>())
        for (auto& binding : b->onClick)
            if (!binding.label.empty()) names.push_back("@" + binding.label);
    names.push_back(o.Path());
    std::string why;
    for (const std::string& name : names)
        if (!name.empty() && FindTarget(name, why) == &o) return name;
    return {};
}

Vec2 ScreenPointOf(Vec2 world) { return Camera::main()->WorldToScreenPoint(Vec3(world)).xy(); }

Vec2 DesignPointOf(Vec2 screen) { return Camera::main()->ScreenToWorldPoint(Vec3(screen)).xy(); }
