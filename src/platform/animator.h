#pragma once
// Animators with boolean parameters and authored clips of timed actions.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/object.h"

struct Clip {
    struct Key {
        double time;
        std::function<void()> action;
    };
    std::vector<Key> keys;
    double length = 0;
    bool loop = false;

    // Authoring helpers: each adds a key at time t.
    Clip& At(double t, std::function<void()> action);
    Clip& Show(double t, GameObject* o);
    Clip& Hide(double t, GameObject* o);
    Clip& MoveTo(double t, GameObject* o, Vec3 local, double seconds);
    Clip& MoveBy(double t, GameObject* o, Vec3 delta, double seconds);
    // Up by `height` and back down, `half` seconds each way.
    Clip& Hop(double t, GameObject* o, float height, double half = 0.15);
    Clip& ScaleTo(double t, GameObject* o, Vec3 scale, double seconds);
    Clip& FadeTo(double t, GameObject* o, float alpha, double seconds);
    Clip& SpriteSwap(double t, GameObject* o, const std::string& path);
    Clip& Length(double seconds);
    Clip& Loop();
};

class Animator : public Component {
public:
    Animator();
    ~Animator() override;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    // Restarts the state's clip at a normalized time (0 = its beginning).
    void Play(const std::string& state, int layer = 0, float normalizedTime = 0);

    // Authoring: the clip that starts when the parameter turns true, and named states.
    Clip& OnTrue(const std::string& param);
    Clip& State(const std::string& name);
    const std::map<std::string, bool>& Parameters() const { return params_; }

    // Runtime: advance running clips by dt.
    void Advance(double dt);
    static void AdvanceAll(double dt);
    // The earliest frame time at which a running clip may fire a key (at most a frame
    // early); infinity when none runs.
    static double NextKey();

private:
    struct Run {
        const Clip* clip;
        double elapsed;
        size_t next;
    };
    void Begin(const Clip& clip, double at);
    std::map<std::string, bool> params_;
    std::map<std::string, Clip> onTrue_;
    std::map<std::string, Clip> states_;
    std::vector<Run> runs_;
};
