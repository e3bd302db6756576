/*
 * Drives the game one frame at a time over its scenes, components and sequences. Frame advances
 * the clock, then runs physics, posted calls, pointer input, Start and Update, sequences,
 * animation and tweens in that order. Scene loads and unloads that were requested meanwhile wait
 * for the end of the frame, so they do not pull objects from under code that is still running.
 * Components sit in components_ by raw pointer with their index in slot; a destroyed one leaves a
 * null there until CollectGarbage closes the gap. QuietUntil looks over the same state to tell how
 * long nothing needs a frame.
 */
#include "platform/runtime.h"

#include <algorithm>

#include "platform/animator.h"
#include "platform/app_state.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/trace.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace SequenceClock {
double Now() { return Runtime::Get().time; }
long Frame() { return Runtime::Get().frame; }
}  // namespace SequenceClock

Runtime& Runtime::Get() {
    // Never destroyed: objects still alive at exit must not outlive the registries they touch.
    static Runtime* rt = new Runtime;
    return *rt;
}

// The kept scene lives outside loaded_, so a load that replaces the scenes leaves its objects
// alone.
Runtime::Runtime() : kept_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

void Runtime::Reset() {
    pointerQueue_.clear();
    pendingLoads_.clear();
    pendingUnloads_.clear();
    posted_.clear();
    pressed_ = nullptr;
    pressedId_ = 0;
    pointerDown = false;
    pointerJustReleased = false;
    // Scenes go before the registries below are cleared, so a component destroyed with its scene
    // can still be looked up by its slot.
    active_ = nullptr;
    while (!loaded_.empty()) loaded_.pop_back();
    kept_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    sequences_.clear();
    components_.clear();
    updaters_.clear();
    holes_ = 0;
    toAwake_.clear();
    purge_.clear();
    Tween::Reset();
    Physics::Reset();
    rng_.seed(12345);  // a fresh game draws the same numbers whether or not it is the process's first
    time = 0;
    deltaTime = 0;
    frame = 0;
    ResetOnBoot::RunAll();
}

// While a builder runs, Awake is put off until AwakePending; otherwise an active object's
// component wakes before this returns.
void Runtime::RegisterComponent(Component* c) {
    c->slot = components_.size();
    components_.push_back(c);
    if (building_ > 0)
        toAwake_.push_back(c);
    else if (c->gameObject->activeInHierarchy())
        AwakeNow(c);
}

void Runtime::AwakeNow(Component* c) {
    if (c->awoken || c->destroyed) return;
    // Both flags are set before the call, so a nested attempt to wake the same component returns
    // early and the next RunUpdates makes a Start pass.
    c->awoken = true;
    startPending_ = true;
    c->Awake();
}

void Runtime::AwakePending() {
    // The list is moved out because an Awake may register or destroy components. One destroyed
    // meanwhile can no longer be taken off this local list, but OnComponentDestroyed has nulled
    // its slot, and the slot check below skips it.
    auto pending = std::move(toAwake_);
    toAwake_.clear();
    for (Component* c : pending)
        if (c->slot < components_.size() && components_[c->slot] == c && c->gameObject->activeInHierarchy())
            AwakeNow(c);
}

void Runtime::OnObjectDeactivated(GameObject* o) {
    // Physics notices on its next pass; nothing else holds on to inactive objects.
    (void)o;
}

void Runtime::OnComponentDestroyed(Component* c) {
    StopSequences(c);
    if (c->slot < components_.size() && components_[c->slot] == c) {
        // The entry is nulled, not erased: erasing would shift later components away from the
        // index in their slot and upset loops that walk by index.
        components_[c->slot] = nullptr;
        ++holes_;
    }
    if (!toAwake_.empty()) toAwake_.erase(std::remove(toAwake_.begin(), toAwake_.end(), c), toAwake_.end());
    if (c->started) {
        auto it = std::find(updaters_.begin(), updaters_.end(), c);
        if (it != updaters_.end()) {
            // During the Update walk an erase would move the next component into this place and
            // make it miss its Update, so the null is swept after the walk.
            if (updating_)
                *it = nullptr;
            else
                updaters_.erase(it);
        }
    }
}

void Runtime::OnObjectDestroyed(GameObject* o) {
    if (pressed_ == o) pressed_ = nullptr;
}

void Runtime::StartSequence(Component* owner, Sequence seq) {
    ++owner->runningSequences;
    // Each entry has its own allocation, so r stays valid when Begin starts further sequences and
    // the vector grows.
    sequences_.push_back(std::make_unique<Running>(Running{owner, std::move(seq)}));
    Running* r = sequences_.back().get();
    // The running flag keeps a sweep from erasing a sequence whose own code led to it, for
    // instance through LoadNow.
    r->running = true;
    r->seq.Begin();
    r->running = false;
}

// Only marks the entries; SweepSequences erases them later. The owner is cleared because its count
// is set to zero here, and the sweep must neither lower it again nor touch a component that may be
// gone.
void Runtime::StopSequences(Component* owner) {
    if (owner->runningSequences == 0) return;
    for (auto& r : sequences_)
        if (r->owner == owner) {
            r->cancelled = true;
            r->owner = nullptr;
        }
    owner->runningSequences = 0;
}

void Runtime::SweepSequences() {
    std::erase_if(sequences_, [](const std::unique_ptr<Running>& r) {
        if (r->running || !(r->cancelled || r->seq.Done())) return false;
        if (r->owner) --r->owner->runningSequences;
        return true;
    });
}

void Runtime::RunSequences() {
    size_t n = sequences_.size();
    // The size is checked again on each turn because resumed code can reach SweepSequences through
    // BuildScene and shrink the list.
    for (size_t i = 0; i < n && i < sequences_.size(); ++i) {
        Running* r = sequences_[i].get();
        if (r->cancelled || r->seq.Done()) continue;
        auto& w = r->seq.State();
        Sequence::WaitState* root = &w;
        // A wait with startFrame 10 resumes at frame 11 at the earliest, even when its time is
        // already up.
        if (frame <= root->startFrame) continue;
        // The clock is a sum of many small steps, so sixty steps of 1/60 may land a hair below
        // 1.0. Without the tolerance such a wait would last one frame longer.
        if (time < root->until - 1e-9) continue;
        if (root->predicate && !root->predicate()) continue;
        // Cleared before resuming, so that the old condition does not stay behind for the next
        // wait.
        root->predicate = nullptr;
        r->running = true;
        Sequence::Resume(*root);
        r->running = false;
    }
    SweepSequences();
}

void Runtime::RequestLoad(int buildIndex, bool additive) {
    if (!BuildList::BuilderOf(buildIndex)) {
        Log::Error("no scene at build index " + std::to_string(buildIndex));
        return;
    }
    pendingLoads_.push_back({buildIndex, additive});
}

// The count of 1 lets the request pass one ApplySceneChanges: asked for during frame 10, the scene
// goes at the end of frame 11.
void Runtime::RequestUnload(const std::string& name) { pendingUnloads_.push_back({name, 1}); }

void Runtime::BuildScene(int buildIndex, bool additive) {
    const BuildList::Builder* builder = BuildList::BuilderOf(buildIndex);
    if (!builder) {
        Log::Error("no scene at build index " + std::to_string(buildIndex));
        return;
    }
    if (!additive) {
        pressed_ = nullptr;
        active_ = nullptr;
        // Overlaps are ended in every loaded scene first, while all the objects on both sides
        // still exist.
        for (auto& s : loaded_) Physics::EndOverlapsIn(*s);
        while (!loaded_.empty()) loaded_.pop_back();
        // Drops the sequences that were cancelled along with their owners in the scenes just
        // removed.
        SweepSequences();
    }
    auto scene = std::make_unique<Scene>(BuildList::NameOf(buildIndex), buildIndex);
    Scene* raw = scene.get();
    loaded_.push_back(std::move(scene));
    if (!additive) active_ = raw;
    Trace::Emit(additive ? "scene+" : "scene", raw->name + " " + std::to_string(buildIndex));
    // Holds back Awake until the builder has finished, so an Awake can find objects that the
    // builder creates after its own.
    ++building_;
    (*builder)(*raw);
    --building_;
    AwakePending();
}

void Runtime::LoadNow(int buildIndex) { BuildScene(buildIndex, false); }

void Runtime::ApplySceneChanges() {
    for (auto it = pendingUnloads_.begin(); it != pendingUnloads_.end();) {
        if (it->second-- > 0) {
            ++it;
            continue;
        }
        for (auto s = loaded_.begin(); s != loaded_.end(); ++s) {
            // Takes the first scene of that name that is not the active one. The request is
            // dropped afterwards even if none matched.
            if ((*s)->name == it->first && s->get() != active_) {
                Trace::Emit("scene-", (*s)->name + " " + std::to_string((*s)->buildIndex));
                Physics::EndOverlapsIn(**s);
                loaded_.erase(s);
                break;
            }
        }
        it = pendingUnloads_.erase(it);
    }
    // A load requested by an Awake during these builds lands in the emptied member list and waits
    // for the next frame, instead of changing the list being walked.
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    for (auto& p : loads) BuildScene(p.buildIndex, p.additive);
}

void Runtime::CollectGarbage() {
    // Ids are kept rather than pointers, since an object may be gone by now; the lookup then gives
    // null and it is skipped.
    auto ids = std::move(purge_);
    purge_.clear();
    for (auto id : ids)
        if (GameObject* o = FindObjectById(id)) o->PurgeDestroyed();
    if (holes_ == 0) return;
    std::erase(components_, nullptr);
    // With A, null, B the erase moves B from index 2 to 1, so its slot must follow. Every slot
    // check relies on this.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->slot = i;
    holes_ = 0;
}

std::vector<GameObject*> Runtime::DrawOrder() const {
    struct Item {
        int sort;
        size_t seq;
        GameObject* o;
    };
    std::vector<Item> items;
    size_t seq = 0;
    // Walks parents before children. An inactive object or a disabled Canvas hides its whole
    // subtree, and a Canvas sets the sort order for everything below it until a nested one sets
    // its own.
    auto walk = [&](auto& self, GameObject* o, int sort) -> void {
        if (!o->activeSelf()) return;
        if (auto* c = o->GetComponent<Canvas>()) {
            if (!c->enabled) return;
            sort = c->sortOrder;
        }
        items.push_back({sort, seq++, o});
        for (auto* ch : o->Children()) self(self, ch, sort);
    };
    for (auto& s : loaded_)
        for (auto* r : s->Roots()) walk(walk, r, 0);
    for (auto* r : kept_->Roots()) walk(walk, r, 0);
    // The stable sort keeps the walk order among equals: sorts 0, 5, 0 come out as first, third,
    // second. Kept objects are walked last and so lie on top of scene objects with the same sort.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.sort < b.sort; });
    std::vector<GameObject*> out;
    out.reserve(items.size());
    for (auto& i : items) out.push_back(i.o);
    return out;
}

namespace {
bool RectContains(const GameObject* o, Vec2 p, bool toScreenEdges) {
    Vec3 c = o->WorldPosition();
    Vec3 s = o->WorldScale();
    // Half extents around the world position; abs keeps a mirrored object hittable. Width 100 at
    // scale -2 gives 100 to either side.
    float hw = std::abs(o->size.x * s.x) / 2, hh = std::abs(o->size.y * s.y) / 2;
    if (toScreenEdges) return p.x >= c.x - hw && p.x <= c.x + hw;  // it reaches the top and bottom of any screen
    return p.x >= c.x - hw && p.x <= c.x + hw && p.y >= c.y - hh && p.y <= c.y + hh;
}
}  // namespace

GameObject* Runtime::HitTest(Vec2 world) const {
    // The bars beside the game's frame are not the game.
    if (!Camera::main()->InFrame(world)) return nullptr;
    auto order = DrawOrder();
    // Goes through the draw order backwards, so the topmost object is asked first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* o = *it;
        bool takesPointer = false;
        for (auto& c : o->Components())
            if (!c->destroyed && c->enabled && c->TakesPointer()) takesPointer = true;
        if (takesPointer) {
            // With an enabled collider its shape alone decides: a miss goes on to the objects
            // beneath without trying the rectangle.
            if (auto* col = o->GetComponent<Collider2D>(); col && col->enabled) {
                if (col->Contains(world)) return o;
                continue;
            }
        }
        auto* b = o->GetComponent<Button>();
        auto* img = o->GetComponent<Image>();
        bool target = takesPointer || (b && b->enabled) || (img && img->enabled && img->raycastTarget);
        if (target && RectContains(o, world, img && img->enabled && img->raycastTarget && img->extendToScreenEdges)) return o;
    }
    return nullptr;
}

void Runtime::RunPointer() {
    pointerJustReleased = false;
    bool dragged = false;  // the held object heard a drag this frame
    bool pressedNow = false;
    while (!pointerQueue_.empty()) {
        PointerEvent e = pointerQueue_.front();
        pointerQueue_.pop_front();
        pointerScreen = e.screen;
        // Looked up by id for every event, because an earlier handler may have destroyed the held
        // object.
        GameObject* p = pressedId_ ? FindObjectById(pressedId_) : nullptr;
        Vec2 world = Camera::main()->ScreenToWorldPoint(Vec3(e.screen)).xy();
        switch (e.kind) {
            case PointerEvent::Press: {
                pointerDown = true;
                GameObject* hit = HitTest(world);
                pressedId_ = hit ? hit->Id() : 0;
                pressedNow = true;
                if (hit)
                    for (auto* c : hit->GetComponents<Component>())
                        if (c->IsActiveAndEnabled()) c->OnPointerDown();
                break;
            }
            case PointerEvent::Move:
                if (p && pointerDown) {
                    Drag(p);
                    dragged = true;
                }
                break;
            case PointerEvent::Release: {
                pointerDown = false;
                pointerJustReleased = true;
                pressedId_ = 0;
                if (!p) break;
                for (auto* c : p->GetComponents<Component>())
                    if (c->IsActiveAndEnabled()) c->OnPointerUp();
                // A click needs the release to hit the same object as the press, so sliding off a
                // button cancels it. OnPointerUp has already run and can change the outcome.
                if (auto* b = p->GetComponent<Button>(); b && b->IsActiveAndEnabled() && b->interactable && HitTest(world) == p)
                    b->Click();
                break;
            }
        }
    }
    // A held object hears a drag on every frame after its press, moved or not.
    if (pointerDown && !dragged && !pressedNow && pressedId_)
        if (GameObject* p = FindObjectById(pressedId_)) Drag(p);
}

void Runtime::Drag(GameObject* held) {
    for (auto* c : held->GetComponents<Component>())
        if (c->IsActiveAndEnabled()) c->OnPointerDrag();
}

// The Start pass passes over inactive objects without asking for another pass, so activation has
// to ask for it here.
void Runtime::NoteActivated() { startPending_ = true; }

void Runtime::RunUpdates() {
    // Most frames nothing is new and the Start pass is skipped.
    if (startPending_) {
        // Lowered before the pass, so that a component woken inside a Start raises it again for
        // the next frame.
        startPending_ = false;
        // Components registered by a Start lie beyond n and get their own Start on a later frame.
        size_t n = components_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = components_[i];
            if (!c || !c->awoken || c->started) continue;
            if (!c->IsActiveAndEnabled()) {
                if (!c->enabled) startPending_ = true;  // an inactive object says when it turns active
                continue;
            }
            // Marked and listed before Start runs, so that OnComponentDestroyed can take the
            // component off updaters_ if its Start destroys it.
            c->started = true;
            // Keeps updaters_ sorted by order, with equals in the order they started: a new 3 goes
            // after the others in 1, 3, 3. The comparison reads each entry, so the list must hold
            // no nulls here.
            auto at = std::upper_bound(updaters_.begin(), updaters_.end(), c->order,
                                       [](std::uint64_t order, const Component* u) { return order < u->order; });
            updaters_.insert(at, c);
            c->Start();
        }
    }
    updating_ = true;
    for (size_t i = 0; i < updaters_.size(); ++i) {
        Component* c = updaters_[i];
        if (c && c->IsActiveAndEnabled()) c->Update();
    }
    updating_ = false;
    // Components with plainUpdate set leave the list as well, and the Start pass does not put them
    // back because started stays set.
    std::erase_if(updaters_, [](const Component* c) { return !c || c->plainUpdate; });
}

void Runtime::NoteScreenSize() {
    if (screenWidth == notedWidth_ && screenHeight == notedHeight_) return;
    notedWidth_ = screenWidth;
    notedHeight_ = screenHeight;
    // Walks a copy, since a handler that registers a component may reallocate components_.
    for (Component* c : std::vector<Component*>(components_))
        if (c && c->started && c->IsActiveAndEnabled()) c->OnScreenResize();
}

void Runtime::Frame(double dt) {
    NoteScreenSize();
    ++frame;
    ++framesRun;
    deltaTime = dt;
    time += dt;
    Physics::TriggerPass();
    // Moved out first, so a function that posts another one leaves it for the next frame.
    auto posted = std::move(posted_);
    posted_.clear();
    for (auto& fn : posted) fn();
    RunPointer();
    RunUpdates();
    RunSequences();
    Animator::AdvanceAll(dt);
    Tween::AdvanceAll(dt);
    ApplySceneChanges();
    CollectGarbage();
}

// Gives the current time when the next frame may have work, otherwise the earliest moment
// something falls due. With the next animation key at 12 and a wait until 11.5, the answer is just
// under 11.5.
double Runtime::QuietUntil() const {
    const double now = time;
    if (screenWidth != notedWidth_ || screenHeight != notedHeight_) return now;
    if (!posted_.empty() || !pointerQueue_.empty() || pointerDown || pointerJustReleased) return now;
    if (!pendingLoads_.empty() || !pendingUnloads_.empty() || !purge_.empty() || !toAwake_.empty()) return now;
    if (Tween::Busy() || !Physics::Quiet()) return now;
    for (const Component* c : components_) {
        if (!c || !c->IsActiveAndEnabled()) continue;
        if (!c->started) {
            if (c->awoken) return now;  // starts on the next frame
            continue;
        }
        if (!c->plainUpdate && !c->Idle()) return now;
    }
    double until = Animator::NextKey();
    for (const auto& r : sequences_) {
        if (r->cancelled || r->seq.Done()) continue;
        const Sequence::WaitState& w = r->seq.State();
        if (w.predicate) return now;  // a condition is asked every frame
        // The same tolerance as in RunSequences, so the wait already counts as due at the time
        // returned.
        until = std::min(until, w.until - 1e-9);
    }
    return until;
}

void Runtime::ApplicationPause(bool paused) {
    for (Component* c : std::vector<Component*>(components_))
        if (c && c->IsActiveAndEnabled()) c->OnApplicationPause(paused);
}

int Runtime::RandomRange(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uint32_t span = static_cast<std::uint32_t>(maxExclusive - minInclusive);
    // Draws at or above the largest usable multiple of span are thrown away, otherwise low results
    // would come up slightly more often. For span 10 the limit is 4294967290, and each last digit
    // below it is equally frequent. One call may therefore use several draws.
    std::uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    std::uint32_t v;
    do v = rng_();
    while (v >= limit);
    return minInclusive + static_cast<int>(v % span);
}
