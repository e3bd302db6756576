#pragma once
// Scenes, the build list and scene loading.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();

    std::string name;
    int buildIndex;

    // Creates an object in this scene, as the last child of parent (or last root).
    GameObject& Create(const std::string& name, GameObject* parent = nullptr);
    // First object with this name or path ("A/B"), active or not.
    GameObject* Find(const std::string& nameOrPath) const;
    const std::vector<GameObject*>& Roots() const { return roots_; }
    // Objects in creation order.
    std::vector<GameObject*> Objects() const;
    // The first object in creation order that `match` accepts, without copying the list
    // (for lookups made every frame); `match` must not add or remove objects.
    template <class Match>
    GameObject* FirstObject(Match match) const {
        for (const auto& o : objects_)
            if (match(*o)) return o.get();
        return nullptr;
    }

    // Runtime internals.
    void AddRoot(GameObject* o);
    void RemoveRoot(GameObject* o);
    std::unique_ptr<GameObject> Release(GameObject* o);
    void Adopt(std::unique_ptr<GameObject> o);
    void DestroyAll();

private:
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
};

// The scenes the game can load, by index and name.
namespace BuildList {
using Builder = std::function<void(Scene&)>;
void Register(int index, const std::string& name, Builder builder);
void Clear();
int IndexOf(const std::string& name);  // -1 if unknown
std::string NameOf(int index);          // empty if unknown
const Builder* BuilderOf(int index);
std::vector<int> Indices();
}  // namespace BuildList

namespace SceneManager {
// Replaces the loaded scenes at the end of the frame (kept objects survive).
void LoadScene(const std::string& name);
void LoadScene(int buildIndex);
// Adds a scene on top at the end of the frame.
void LoadSceneAdditive(const std::string& name);
// Removes an additive scene a frame later.
void UnloadSceneAsync(const std::string& name);
// The scene last loaded by replacement.
Scene* GetActiveScene();
int ActiveBuildIndex();  // -1 before any load
}  // namespace SceneManager
