/*
 * Holds a scene's objects and answers lookups among them, keeps the table of scenes that can be
 * built, and passes scene changes to the runtime. objects_ owns the objects while roots_ holds
 * plain pointers to the parentless ones, so code that moves an object between scenes must keep
 * both lists right. The load and unload calls do no work here: a load by name is turned into a
 * build index and requested from Runtime.
 */
#include "platform/scene.h"

#include <algorithm>
#include <map>

#include "platform/runtime.h"

Scene::Scene(std::string n, int index) : name(std::move(n)), buildIndex(index) {}
Scene::~Scene() { DestroyAll(); }

// The object lives on the heap, so the returned reference stays valid when objects_ grows.
GameObject& Scene::Create(const std::string& n, GameObject* parent) {
    auto o = std::make_unique<GameObject>(this, n);
    GameObject* raw = o.get();
    objects_.push_back(std::move(o));
    if (parent)
        raw->SetParent(parent);
    else
        roots_.push_back(raw);
    return *raw;
}

// A plain name is compared with objects at any depth. For "A/B", an A without a child B does not
// end the search: the next object named A is tried. An empty segment counts as a name, so "/B"
// starts from an object whose name is empty.
GameObject* Scene::Find(const std::string& nameOrPath) const {
    auto slash = nameOrPath.find('/');
    if (slash == std::string::npos) {
        for (auto& o : objects_)
            if (o->name == nameOrPath) return o.get();
        return nullptr;
    }
    // A path: the first segment anywhere in the scene, then children in turn.
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        auto p = nameOrPath.find('/', start);
        parts.push_back(nameOrPath.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) break;
        start = p + 1;
    }
    for (auto& o : objects_) {
        if (o->name != parts[0]) continue;
        GameObject* cur = o.get();
        for (size_t i = 1; cur && i < parts.size(); ++i) cur = cur->FindChild(parts[i]);
        if (cur) return cur;
    }
    return nullptr;
}

std::vector<GameObject*> Scene::Objects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_) out.push_back(o.get());
    return out;
}

void Scene::AddRoot(GameObject* o) {
    if (std::find(roots_.begin(), roots_.end(), o) == roots_.end()) roots_.push_back(o);
}
void Scene::RemoveRoot(GameObject* o) { roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end()); }

// Hands ownership to the caller, or null when o is not in this scene. The entry of a root stays in
// roots_ until RemoveRoot.
std::unique_ptr<GameObject> Scene::Release(GameObject* o) {
    for (auto it = objects_.begin(); it != objects_.end(); ++it) {
        if (it->get() == o) {
            auto owned = std::move(*it);
            objects_.erase(it);
            return owned;
        }
    }
    return nullptr;
}

void Scene::Adopt(std::unique_ptr<GameObject> o) { objects_.push_back(std::move(o)); }

void Scene::DestroyAll() {
    // Emptied first so that no root pointer is left to an object being destroyed; the loop then
    // destroys the newest first.
    roots_.clear();
    while (!objects_.empty()) objects_.pop_back();
}

namespace BuildList {
namespace {
struct Entry {
    std::string name;
    Builder builder;
};
std::map<int, Entry>& Entries() {
    // Built on first use, so Register can run during the static initialisation of another file.
    static std::map<int, Entry> e;
    return e;
}
}  // namespace
void Register(int index, const std::string& name, Builder builder) { Entries()[index] = {name, std::move(builder)}; }
void Clear() { Entries().clear(); }
int IndexOf(const std::string& name) {
    // The map is ordered by index, so the lowest index wins when two entries share a name.
    for (auto& [i, e] : Entries())
        if (e.name == name) return i;
    return -1;
}
std::string NameOf(int index) {
    auto it = Entries().find(index);
    return it == Entries().end() ? std::string() : it->second.name;
}
const Builder* BuilderOf(int index) {
    auto it = Entries().find(index);
    return it == Entries().end() ? nullptr : &it->second.builder;
}
std::vector<int> Indices() {
    std::vector<int> out;
    for (auto& [i, e] : Entries()) out.push_back(i);
    return out;
}
}  // namespace BuildList

namespace SceneManager {
void LoadScene(const std::string& name) { Runtime::Get().RequestLoad(BuildList::IndexOf(name), false); }
void LoadScene(int buildIndex) { Runtime::Get().RequestLoad(buildIndex, false); }
void LoadSceneAdditive(const std::string& name) { Runtime::Get().RequestLoad(BuildList::IndexOf(name), true); }
void UnloadSceneAsync(const std::string& name) { Runtime::Get().RequestUnload(name); }
Scene* GetActiveScene() { return Runtime::Get().Active(); }
int ActiveBuildIndex() {
    Scene* s = Runtime::Get().Active();
    return s ? s->buildIndex : -1;
}
}  // namespace SceneManager
