#include "platform/animator.h"

#include <memory>

#include <algorithm>
#include <limits>

#include "platform/runtime.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {
std::vector<Animator*>& All() {
    static std::vector<Animator*> all;
    return all;
}
}  // namespace

Clip& Clip::At(double t, std::function<void()> action) {
    keys.push_back({t, std::move(action)});
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    length = std::max(length, t);
    return *this;
}
Clip& Clip::Show(double t, GameObject* o) {
    return At(t, [o] { o->SetActive(true); });
}
Clip& Clip::Hide(double t, GameObject* o) {
    return At(t, [o] { o->SetActive(false); });
}
Clip& Clip::MoveTo(double t, GameObject* o, Vec3 local, double seconds) {
    length = std::max(length, t + seconds);
    return At(t, [=] { Tween::MoveTo(o, local, seconds); });
}
Clip& Clip::MoveBy(double t, GameObject* o, Vec3 delta, double seconds) {
    length = std::max(length, t + seconds);
    return At(t, [=] { Tween::MoveBy(o, delta, seconds, Tween::Ease::Linear); });
}

Clip& Clip::Hop(double t, GameObject* o, float height, double half) {
    // Keys fire on the first frame at or after their time, so a move may still be under way
    // when the next begins and replaces it: take off from where the running move lands, and
    // come down to that same point rather than by the way up.
    auto start = std::make_shared<Vec3>();
    length = std::max(length, t + 2 * half);
    At(t, [=] {
        *start = Tween::Destination(o);
        Tween::MoveTo(o, *start + Vec3{0, height, 0}, half);
    });
    return At(t + half, [=] { Tween::MoveTo(o, *start, half); });
}
Clip& Clip::ScaleTo(double t, GameObject* o, Vec3 scale, double seconds) {
    length = std::max(length, t + seconds);
    return At(t, [=] { Tween::ScaleTo(o, scale, seconds, Tween::Ease::Linear); });
}
Clip& Clip::FadeTo(double t, GameObject* o, float alpha, double seconds) {
    length = std::max(length, t + seconds);
    return At(t, [=] { Tween::FadeTo(o, alpha, seconds); });
}
Clip& Clip::SpriteSwap(double t, GameObject* o, const std::string& path) {
    return At(t, [o, path] {
        if (auto* img = o->GetComponent<Image>()) img->SetSprite(path);
    });
}
Clip& Clip::Length(double seconds) {
    length = seconds;
    return *this;
}
Clip& Clip::Loop() {
    loop = true;
    return *this;
}

Animator::Animator() { All().push_back(this); }
Animator::~Animator() { std::erase(All(), this); }

void Animator::SetBool(const std::string& name, bool value) {
    bool was = params_[name];
    params_[name] = value;
    if (value && !was)
        if (auto it = onTrue_.find(name); it != onTrue_.end()) Begin(it->second, 0);
}

bool Animator::GetBool(const std::string& name) const {
    auto it = params_.find(name);
    return it != params_.end() && it->second;
}

void Animator::Play(const std::string& state, int, float normalizedTime) {
    auto it = states_.find(state);
    if (it == states_.end()) return;
    // Restarting a state replaces its running copy.
    std::erase_if(runs_, [&](const Run& r) { return r.clip == &it->second; });
    Begin(it->second, normalizedTime * it->second.length);
}

Clip& Animator::OnTrue(const std::string& param) {
    params_.emplace(param, false);
    return onTrue_[param];
}
Clip& Animator::State(const std::string& name) { return states_[name]; }

void Animator::Begin(const Clip& clip, double at) {
    Run r{&clip, at, 0};
    while (r.next < clip.keys.size() && clip.keys[r.next].time < at - 1e-9) ++r.next;
    runs_.push_back(r);
}

void Animator::Advance(double dt) {
    if (!IsActiveAndEnabled()) return;
    // Keys may start other clips or change this animator: walk by index.
    for (size_t i = 0; i < runs_.size(); ++i) {
        Run& r = runs_[i];
        const Clip* clip = r.clip;
        while (i < runs_.size() && runs_[i].next < clip->keys.size() && clip->keys[runs_[i].next].time <= runs_[i].elapsed + 1e-9) {
            auto action = clip->keys[runs_[i].next++].action;
            action();
            if (Destroyed()) return;
        }
        if (i >= runs_.size()) break;
        runs_[i].elapsed += dt;
        if (clip->loop && runs_[i].elapsed > clip->length + 1e-9 && clip->length > 0) {
            runs_[i].elapsed -= clip->length;
            runs_[i].next = 0;
        }
    }
    std::erase_if(runs_, [](const Run& r) { return !r.clip->loop && r.next >= r.clip->keys.size(); });
}

double Animator::NextKey() {
    const double now = Runtime::Get().time;
    double until = std::numeric_limits<double>::infinity();
    for (const Animator* a : All()) {
        if (a->runs_.empty() || !a->gameObject || !a->IsActiveAndEnabled()) continue;  // an inactive one stands still
        for (const Run& r : a->runs_) {
            const auto& keys = r.clip->keys;
            // A key fires once the run's elapsed time reaches it; the run's time goes on
            // with the frame time. A looping clip starts over past its length.
            double at;
            if (r.next < keys.size())
                at = keys[r.next].time;
            else if (r.clip->loop && !keys.empty() && r.clip->length > 0)
                at = r.clip->length + keys.front().time;
            else if (r.clip->loop)
                continue;  // nothing to fire, ever
            else
                return now;  // finished: goes on the next frame
            until = std::min(until, now + (at - r.elapsed) - 1e-6);
        }
    }
    return until;
}

void Animator::AdvanceAll(double dt) {
    // Only animators with running clips have work; a clip's key may destroy animators.
    std::vector<std::uint64_t> busy;
    for (Animator* a : All())
        if (!a->runs_.empty() && a->gameObject) busy.push_back(a->gameObject->Id());
    for (auto id : busy)
        if (GameObject* o = FindObjectById(id))
            for (Animator* a : o->GetComponents<Animator>()) a->Advance(dt);
}
