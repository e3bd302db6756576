#pragma once
// What the window tells a recorder of its session (`mewdrift --record`). While one listens,
// the window runs on a fixed step, hands the game at most one pointer event a frame (the
// one the recorder picks, as a script line would give it) and holds the game still under
// an advert, so that the recorded script replays to the same trace.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/services/ads.h"

class SessionRecorder {
public:
    static constexpr double kStep = 1.0 / 60;  // seconds of game time a recorded frame is

    virtual ~SessionRecorder() = default;
    // Before each game frame, with the pointer events that wait for the game (screen pixels):
    // takes what it uses and returns the one event the game gets on this frame, if any.
    virtual std::optional<PointerEvent> BeforeFrame(std::deque<PointerEvent>& waiting) = 0;
    virtual void AfterFrame() = 0;
    // An advert was asked for on the frame running now; its result comes later.
    virtual void AdvertShown() = 0;
    virtual void AdvertAnswered(Ads::Result result) = 0;
    // The app went to the background or came back (between frames).
    virtual void Paused(bool paused) = 0;
    // The trace lines made since the last call, before the window drops them.
    virtual void Traced(const std::vector<std::string>& lines) = 0;
};
