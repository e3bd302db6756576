#pragma once
// The game in a window: SDL video, the window and its renderer, sound, the services'
// window presenters, and one frame at a time. RunWindow loops Step; the benchmarks
// open a session and time its first frame.
#include <SDL.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render.h"
#include "platform/window/overlays.h"
#include "platform/window/painter.h"
#include "platform/window/pointer_input.h"

class MixerDevice;

class WindowSession {
public:
    // The smallest window, in points: a 9:16 frame 360 points wide.
    static constexpr int kMinimumWidth = 360;
    static constexpr int kMinimumHeight = 640;

    WindowSession() = default;
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    // Opens the window and boots the game; false with the reason when there is no display.
    bool Open(const Render::WindowOptions& options, std::string& why);
    // Events, one game frame of real time (at most 0.1 s), drawing. False once the player
    // closes the window or a SIGINT/SIGTERM came.
    bool Step();
    // Waits out the rest of the 60 Hz frame (20 Hz while minimized). When nothing on
    // screen can change for a while (Runtime::QuietUntil), it sleeps until then or until
    // the player acts, and runs the frames it slept through undrawn, each once its time
    // has come, at most `limit` of them (negative: no limit). Returns how many it ran.
    long Pace(long limit = -1);
    // The player closes the game: unsaved writes are flushed, the window goes.
    void Close();

    Painter& painter() { return *painter_; }
    SDL_Window* window() { return window_; }

private:
    void Handle(const SDL_Event& e);
    void Pause(bool paused);
    void UpdateView();
    // Whether the window itself has nothing to show or finish (advert, toast, sprites
    // being drawn, sounds waiting for the device) and nothing it must see every frame.
    bool CanSleep() const;
    // How many frames of `step` seconds from the next one can change nothing, at most `limit`.
    static long QuietFrames(double step, long limit);
    // Sleeps through up to `quiet` frames of `period` counter ticks, running each undrawn
    // once its time has passed; stops early when an event or a stop signal comes.
    long SleepThrough(long quiet, Uint64 period);
    // Waits up to `ms` for an event; true when one came (the next Step handles it) or a
    // stop signal did. `heard` is set to the earliest time the event may have come.
    bool WaitForEvent(Uint32 ms, Uint64& heard);
    void ToGame(const PointerEvent& e);
    // Whether a pointer event belongs to a banner: a press on one, and what follows it.
    bool OnBanner(const PointerEvent& p);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    std::function<void()> quit_;
    MixerDevice* mixer_ = nullptr;  // owned by AudioDevice once installed
    PointerInput input_;
    SessionRecorder* recorder_ = nullptr;
    std::deque<PointerEvent> waiting_;  // for the recorder to hand over, one a frame
    std::vector<SDL_Event> heard_;      // taken from SDL's queue while sleeping, for the next Step
    AdvertOverlay advert_;
    Toast toast_;
    Uint64 last_ = 0;
    Uint64 next_ = 0;  // when the next frame is due
    bool redraw_ = true;  // draw the next frame whole, changed or not
    bool closed_ = false;
    bool paused_ = false;
    bool minimized_ = false;
    bool open_ = false;
    bool bannerPress_ = false;
    bool stepping_ = false;
    bool blockingWait_ = false;  // the video driver sleeps in SDL_WaitEventTimeout until an event
    bool noInput_ = false;       // nor can any input come (offscreen, dummy)  // within Step (the page may call it from an event meanwhile)
};
