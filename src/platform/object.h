#pragma once
// Scene objects and their components.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/math.h"
#include "platform/sequence.h"

class GameObject;
class Scene;

class Component {
public:
    virtual ~Component();

    GameObject* gameObject = nullptr;
    bool enabled = true;

    virtual void Awake() {}   // at creation
    virtual void Start() {}   // when the scene starts, before the first Update
    // Every frame while active. The runtime stops calling a component whose Update is this
    // empty one once it has run (an override never calls it).
    virtual void Update() { plainUpdate = true; }
    // Whether Update would change nothing, now and on every frame until something else
    // does (the player, another component, a timed wait): the window may then sleep
    // through those frames. Only a component that overrides Update need answer; one that
    // does not is idle, and one that overrides it and not this is never idle.
    virtual bool Idle() const { return false; }
    virtual void OnTriggerEnter2D(GameObject& other) {}
    virtual void OnTriggerStay2D(GameObject& other) {}
    virtual void OnTriggerExit2D(GameObject& other) {}
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}
    virtual void OnApplicationPause(bool paused) {}
    // The screen changed size (a window resized, a screenshot of another shape): called
    // before the pointer is mapped, so nothing waits a frame for the new fit.
    virtual void OnScreenResize() {}
    // Components that take presses themselves (draggable items) make their object a hit target.
    virtual bool TakesPointer() const { return false; }

    // Runs the sequence at once up to its first wait; the runtime resumes it each frame.
    void StartSequence(Sequence seq);
    void StopAllSequences();
    // Removes this component from its object (after the current call returns).
    void DestroySelf();

    inline bool IsActiveAndEnabled() const;
    bool Destroyed() const { return destroyed; }

private:
    friend class GameObject;
    friend class Runtime;
    // The runtime's bookkeeping.
    bool awoken = false;
    bool started = false;
    bool destroyed = false;
    std::uint64_t order = 0;  // creation order
    size_t slot = 0;          // index in the runtime's component list
    int runningSequences = 0;
    bool plainUpdate = false;  // its Update is the empty one (learned on the first call)
};

class GameObject {
public:
    GameObject(Scene* scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;
    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    Vec2 size;  // the object's rectangle in local units (images, texts, buttons, tap areas)
    // The root of a part every stage scene shares (pause menu, item box): scripts find a
    // bare name among the scene's own objects first.
    bool sharedPart = false;

    std::uint64_t Id() const { return id_; }
    Scene* GetScene() const { return scene_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const { return hierarchyActive_; }
    void SetActive(bool active);

    GameObject* Parent() const { return parent_; }
    const std::vector<GameObject*>& Children() const { return children_; }
    void SetParent(GameObject* parent);  // keeps the local position
    GameObject* FindChild(const std::string& name) const;  // direct or deeper, first in order
    std::string Path() const;  // "A/B/C" from its root

    Vec3 WorldPosition() const;
    Vec3 WorldScale() const;
    void SetWorldPosition(Vec3 world);

    template <class T>
    T* AddComponent() {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Finds an active object by name in the loaded scenes (kept objects last).
    static GameObject* Find(const std::string& name);

    // Runtime internals.
    void Attach(std::unique_ptr<Component> c);
    void PurgeDestroyed();
    void MoveToScene(Scene* scene);
    void DetachFromParent();

private:
    void OnHierarchyDeactivated();
    void RefreshHierarchy();  // recomputes hierarchyActive_ for this subtree
    std::uint64_t id_;
    Scene* scene_;
    bool active_ = true;
    bool hierarchyActive_ = true;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

inline bool Component::IsActiveAndEnabled() const {
    return enabled && !destroyed && gameObject && gameObject->activeInHierarchy();
}

// Keeps a root object (and its children) alive across scene changes.
void KeepAcrossScenes(GameObject* object);
// The object with this id if it still exists.
GameObject* FindObjectById(std::uint64_t id);
