#pragma once
// The whole game, booted in-process on a fresh save folder, for the result scene, the
// endings and their services. Taps go through hit testing like a finger.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/boot.h"
#include "app/targets.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/paths.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "platform/services/localization.h"
#include "platform/trace.h"

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Trace::SetSink(nullptr);
        Trace::Clear();
        char tmpl[] = "/tmp/mewdrift-results-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        Paths::SetDataDir(dir);
        SystemLanguage::SetOverride("en");
    }
    void TearDown() override {
        if (Game::Running()) Game::Kill();
        Runtime::Get().Reset();
        SystemLanguage::SetOverride("");
        Paths::SetDataDir("");
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Writes the store as a previous run left it, then starts the app.
    void Boot(const std::string& lang = "en", const std::vector<std::pair<std::string, int>>& prefs = {}) {
        SystemLanguage::SetOverride(lang);
        if (!prefs.empty()) {
            Trace::SetEnabled(false);
            Prefs::Open(dir);
            for (auto& [k, v] : prefs) Prefs::SetInt(k, v);
            Prefs::Save();
            Prefs::Close();
            Trace::SetEnabled(true);
        }
        Game::Boot();
        Frames(2);
    }
    // The process dies and the player starts the app again.
    void KillAndBoot(const std::string& lang = "en") {
        Game::Kill();
        Trace::Clear();
        Boot(lang);
    }

    void Load(const std::string& scene) {
        Runtime::Get().LoadNow(BuildList::IndexOf(scene));
        Frames(1);
    }
    void Load(int index) {
        Runtime::Get().LoadNow(index);
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Runtime::Get().Frame(1.0 / 60);
    }
    void Wait(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    GameObject* Find(const std::string& target) {
        std::string why;
        return FindTarget(target, why);
    }
    bool Active(const std::string& target) {
        GameObject* o = Find(target);
        return o && o->activeInHierarchy();
    }
    // Press and release on the target, as `tap` does in a script.
    void Tap(const std::string& target) {
        GameObject* o = Find(target);
        ASSERT_NE(o, nullptr) << "no " << target;
        ASSERT_TRUE(o->activeInHierarchy()) << target << " is not active";
        Vec2 screen = Camera::main()->WorldToScreenPoint(Vec3(TapPoint(*o))).xy();
        Runtime::Get().QueuePointer({PointerEvent::Press, screen});
        Frames(1);
        Runtime::Get().QueuePointer({PointerEvent::Release, screen});
        Frames(1);
    }

    // Press, move and release at a target's tap point, as `press`, `moveto` and `release` do
    // (a move holds two frames, so the trigger pass sees where it went).
    Vec2 ScreenOf(const std::string& target) {
        GameObject* o = Find(target);
        EXPECT_NE(o, nullptr) << "no " << target;
        return o ? Camera::main()->WorldToScreenPoint(Vec3(TapPoint(*o))).xy() : Vec2{};
    }
    void Press(const std::string& target) {
        Runtime::Get().QueuePointer({PointerEvent::Press, ScreenOf(target)});
        Frames(1);
    }
    void MoveTo(const std::string& target) {
        Runtime::Get().QueuePointer({PointerEvent::Move, ScreenOf(target)});
        Frames(2);
    }
    void Release(const std::string& over) {
        Runtime::Get().QueuePointer({PointerEvent::Release, ScreenOf(over)});
        Frames(1);
    }

    bool SceneLoaded(const std::string& name) const {
        for (auto& s : Runtime::Get().Loaded())
            if (s->name == name) return true;
        return false;
    }
    static bool Traced(const std::string& s) { return Index(s) >= 0; }
    // The position of the first trace line containing s, -1 when there is none.
    static int Index(const std::string& s, int from = 0) {
        const auto& lines = Trace::Lines();
        for (int i = from; i < static_cast<int>(lines.size()); ++i)
            if (lines[i].find(s) != std::string::npos) return i;
        return -1;
    }
    static int Count(const std::string& s) {
        int n = 0;
        for (auto& l : Trace::Lines())
            if (l.find(s) != std::string::npos) ++n;
        return n;
    }
    // Forgets the trace so far (the boot and the load), to look at one action.
    static void Mark() { Trace::Clear(); }

    std::string dir;
};
