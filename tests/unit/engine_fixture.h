#pragma once
// A bare runtime with scenes registered by the test itself.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/trace.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Trace::SetSink(nullptr);
        Trace::SetClock([] { return Runtime::Get().time; });
        Trace::Clear();
        BuildList::Clear();
        Runtime::Get().Reset();
    }
    void TearDown() override {
        Runtime::Get().Reset();
        BuildList::Clear();
    }
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) Runtime::Get().Frame(dt);
    }
    // Presses and releases at a design-space point (the default camera maps 1:1 around the centre).
    void Tap(Vec2 p) {
        Vec2 screen{p.x + Runtime::Get().screenWidth / 2.0f, p.y + Runtime::Get().screenHeight / 2.0f};
        Runtime::Get().QueuePointer({PointerEvent::Press, screen});
        Frames(1);
        Runtime::Get().QueuePointer({PointerEvent::Release, screen});
        Frames(1);
    }
    static bool Traced(const std::string& s) {
        for (auto& l : Trace::Lines())
            if (l.find(s) != std::string::npos) return true;
        return false;
    }
};
