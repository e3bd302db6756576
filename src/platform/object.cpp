/*
 * Keeps the object tree, its cached active state and a registry from id to living object. Scenes
 * own the objects, while parents and children hold plain pointers to each other. A change of
 * active flag or parent runs RefreshHierarchy, which brings the cached flag up to date through the
 * subtree, and the Runtime is told of activation, deactivation and destruction. Code that must
 * remember an object for later can hold its id, which FindObjectById turns into null once the
 * object is gone.
 */
#include "platform/object.h"

#include <algorithm>
#include <unordered_map>

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene.h"

namespace {
std::uint64_t nextId = 0;
// Built on first use, so it is ready even for an object created during static initialisation.
std::unordered_map<std::uint64_t, GameObject*>& Live() {
    static std::unordered_map<std::uint64_t, GameObject*> live;
    return live;
}
}  // namespace

GameObject* FindObjectById(std::uint64_t id) {
    auto it = Live().find(id);
    return it == Live().end() ? nullptr : it->second;
}

Component::~Component() { Runtime::Get().OnComponentDestroyed(this); }

void Component::StartSequence(Sequence seq) {
    if (!gameObject || !gameObject->activeInHierarchy() || destroyed) {
        Log::Error("a sequence cannot start on an inactive object \"" + (gameObject ? gameObject->name : std::string()) + "\"");
        return;
    }
    Runtime::Get().StartSequence(this, std::move(seq));
}

void Component::StopAllSequences() { Runtime::Get().StopSequences(this); }

void Component::DestroySelf() {
    if (destroyed) return;
    // From here GetComponent and IsActiveAndEnabled pass it over, but the memory is freed only in
    // PurgeDestroyed, so a method may call this on its own component.
    destroyed = true;
    StopAllSequences();
    if (gameObject) Runtime::Get().RequestPurge(gameObject);
}

// Ids count up from 1 and are not reused, so 0 never names an object.
GameObject::GameObject(Scene* scene, std::string n) : name(std::move(n)), id_(++nextId), scene_(scene) {
    Live()[id_] = this;
}

GameObject::~GameObject() {
    Runtime::Get().OnObjectDestroyed(this);
    // FindObjectById no longer finds this object while the component destructors run, which
    // happens below from the last added to the first.
    Live().erase(id_);
    // Components go first, while the object is still whole.
    while (!components_.empty()) components_.pop_back();
}

void GameObject::RefreshHierarchy() {
    bool was = hierarchyActive_;
    // Only the parent's cached flag is read, so a parent must be refreshed before its children, as
    // the recursion below does.
    hierarchyActive_ = active_ && (!parent_ || parent_->hierarchyActive_);
    if (hierarchyActive_ && !was) Runtime::Get().NoteActivated();  // its components may start now
    for (auto* ch : children_) ch->RefreshHierarchy();
}

void GameObject::SetActive(bool active) {
    if (active == active_) return;
    bool was = activeInHierarchy();
    active_ = active;
    RefreshHierarchy();
    bool now = activeInHierarchy();
    // Switching an object on under an inactive parent changes only its own flag: was and now are
    // both false, and neither branch runs.
    if (was && !now) {
        OnHierarchyDeactivated();
    } else if (!was && now) {
        // Components that never woke (inactive when their scene loaded) wake now.
        std::vector<GameObject*> stack{this};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            // A child switched off itself is still inactive, so its whole subtree stays asleep.
            if (!o->active_) continue;
            for (auto& c : o->components_)
                if (!c->awoken && !c->destroyed) Runtime::Get().AwakeNow(c.get());
            for (auto* ch : o->children_) stack.push_back(ch);
        }
    }
}

void GameObject::OnHierarchyDeactivated() {
    Runtime::Get().OnObjectDeactivated(this);
    for (auto& c : components_) Runtime::Get().StopSequences(c.get());
    // A child with its own flag off was inactive already, so nothing below it has changed.
    for (auto* ch : children_)
        if (ch->active_) ch->OnHierarchyDeactivated();
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) return;
    DetachFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
    } else if (scene_) {
        scene_->AddRoot(this);
    }
    RefreshHierarchy();
}

void GameObject::DetachFromParent() {
    if (parent_) {
        auto& sib = parent_->children_;
        // Erasing this way keeps the order of the siblings, which FindChild and the component
        // searches follow.
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        parent_ = nullptr;
    } else if (scene_) {
        scene_->RemoveRoot(this);
    }
}

// All direct children are tried before the search goes deeper, so a direct match wins over one
// nested in an earlier sibling.
GameObject* GameObject::FindChild(const std::string& n) const {
    for (auto* ch : children_)
        if (ch->name == n) return ch;
    for (auto* ch : children_)
        if (auto* f = ch->FindChild(n)) return f;
    return nullptr;
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

Vec3 GameObject::WorldScale() const {
    Vec3 s = localScale;
    for (const GameObject* p = parent_; p; p = p->parent_) s = Mul(s, p->localScale);
    return s;
}

// The offset from the parent is scaled by the parent's world scale, not by the object's own: under
// a parent at x 100 with scale 2, a local x of 10 lands at 120.
Vec3 GameObject::WorldPosition() const {
    if (!parent_) return localPosition;
    return parent_->WorldPosition() + Mul(localPosition, parent_->WorldScale());
}

void GameObject::SetWorldPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    Vec3 pp = parent_->WorldPosition(), ps = parent_->WorldScale();
    // With a parent scale of 0 every local value lands on the parent's position, so 0 is stored
    // instead of dividing.
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    localPosition = {div(world.x - pp.x, ps.x), div(world.y - pp.y, ps.y), div(world.z - pp.z, ps.z)};
}

// AddComponent constructs the component before calling this, so gameObject is still null inside a
// component's constructor. The back pointer and the order are set before the runtime hears of it.
void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject = this;
    raw->order = Runtime::Get().NextOrder();
    components_.push_back(std::move(c));
    Runtime::Get().RegisterComponent(raw);
}

void GameObject::PurgeDestroyed() {
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [](const std::unique_ptr<Component>& c) { return c->destroyed; }),
                      components_.end());
}

void GameObject::MoveToScene(Scene* scene) {
    if (scene == scene_) return;
    std::vector<GameObject*> subtree{this};
    // The list grows while it is walked, so it goes by index; push_back may invalidate iterators.
    for (size_t i = 0; i < subtree.size(); ++i)
        for (auto* ch : subtree[i]->children_) subtree.push_back(ch);
    if (!parent_ && scene_) scene_->RemoveRoot(this);
    for (auto* o : subtree) {
        // Ownership is held per object, not per tree, so each one is handed over separately; owned
        // keeps it alive between the two scenes.
        auto owned = o->scene_->Release(o);
        o->scene_ = scene;
        scene->Adopt(std::move(owned));
    }
    if (!parent_) scene->AddRoot(this);
}

GameObject* GameObject::Find(const std::string& n) {
    auto& rt = Runtime::Get();
    auto search = [&](Scene* s) {
        return s->FirstObject([&](GameObject& o) { return o.name == n && o.activeInHierarchy(); });
    };
    for (auto& s : rt.Loaded())
        if (auto* o = search(s.get())) return o;
    return search(&rt.Kept());
}

// Given a child, it climbs to the root first, so the whole tree around it is kept.
void KeepAcrossScenes(GameObject* object) {
    while (object->Parent()) object = object->Parent();
    object->MoveToScene(&Runtime::Get().Kept());
}
