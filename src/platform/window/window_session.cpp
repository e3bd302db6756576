#include "platform/window/window_session.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>

#include "platform/camera.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/recording.h"
#include "platform/runtime.h"
#include "platform/services/ads.h"
#include "platform/services/banner.h"
#include "platform/services/localization.h"
#include "platform/services/share.h"
#include "platform/trace.h"
#include "platform/window/fonts.h"
#include "platform/window/mixer_device.h"
#include "platform/window/web_page.h"

namespace {
volatile std::sig_atomic_t stopSignal = 0;
struct sigaction oldInt, oldTerm;

void OnSignal(int) { stopSignal = 1; }  // the loop quits cleanly: saving is not signal-safe

void CatchSignals() {
    stopSignal = 0;
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, &oldInt);
    sigaction(SIGTERM, &sa, &oldTerm);
}

void RestoreSignals() {
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGTERM, &oldTerm, nullptr);
}

bool Set(const char* var) {
    const char* v = std::getenv(var);
    return v && *v;
}

// The displays the environment names, for the message when none opens ("" when the user
// chose SDL's driver with SDL_VIDEODRIVER: that choice is obeyed as it is).
std::string NamedDisplays() {
    if (Set("SDL_VIDEODRIVER")) return "";
    std::string out;
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (Set(var)) out += (out.empty() ? "" : " nor ") + std::string("\"") + std::getenv(var) + "\" (" + var + ")";
    return out;
}

#ifndef __EMSCRIPTEN__
// Whether the machine has a GPU device node (DRM or NVIDIA's): without one, Mesa's GL
// is llvmpipe or softpipe.
bool GpuDevice() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("render", 0) == 0 || e.path().filename().string().rfind("card", 0) == 0)
            return true;
    return std::filesystem::exists("/dev/nvidia0", ec) || std::filesystem::exists("/dev/nvidiactl", ec);
}

// Whether an OpenGL renderer runs on a software rasterizer (Mesa's llvmpipe, softpipe).
bool SoftwareGl(SDL_Renderer* renderer, std::string& name) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* r = glGetString ? glGetString(0x1F01) : nullptr;  // GL_RENDERER, current after creation
    if (!r) return false;
    name = reinterpret_cast<const char*>(r);
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (name.find(soft) != std::string::npos) return true;
    return false;
}
#endif
}  // namespace

WindowSession::~WindowSession() {
    Close();
    Fonts::Settle();
}

bool WindowSession::Open(const Render::WindowOptions& options, std::string& why) {
    if (!options.lang.empty()) SystemLanguage::SetOverride(options.lang);
    Log::SetEcho(true);
    Trace::SetSink(nullptr);  // the trace is for scripts; the window keeps only the log
#ifndef __EMSCRIPTEN__  // a page always has its canvas
    if (!Set("SDL_VIDEODRIVER") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
        why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
#endif
    Fonts::Prefetch();  // on its own thread while SDL starts
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    std::string named = NamedDisplays();
    if (!named.empty()) {
        // Only the displays named: on failing them SDL would go on to its offscreen driver,
        // and the game would run with no window and no word. The headless commands use that.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, Set("DISPLAY") && Set("WAYLAND_DISPLAY") ? "x11,wayland"
                                          : Set("DISPLAY")                        ? "x11"
                                                                                  : "wayland");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        why = named.empty() ? SDL_GetError() : "cannot open the display " + named;
        return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#ifdef __EMSCRIPTEN__
    // WebGL on the CPU (SwiftShader, llvmpipe) fills a phone's pixels far slower than SDL's
    // own software renderer fills a 2D canvas at one pixel per CSS pixel; and making a
    // context there alone takes a tenth of a second.
    std::string webglName;
    const WebPage::WebGl webgl = WebPage::Drawing(webglName);
    if (webgl != WebPage::WebGl::Gpu) {
        flags &= ~SDL_WINDOW_ALLOW_HIGHDPI;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // nor a WebGL texture behind it
        Log::Info(webgl == WebPage::WebGl::None ? std::string("no WebGL here; using SDL's software renderer")
                                                : "WebGL draws in software here (" + webglName +
                                                      "); using SDL's software renderer at one pixel per CSS pixel");
    }
#endif
    window_ = SDL_CreateWindow("MEWDRIFT", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (window_) {
#ifdef __EMSCRIPTEN__
        if (webgl == WebPage::WebGl::Gpu)
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
#else
        // With no GPU device at all, OpenGL could only draw on the CPU: no GL renderer is
        // made only to be dropped (its start costs tens of milliseconds).
        if (!Set("SDL_RENDER_DRIVER") && !GpuDevice()) {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            if (renderer_) Log::Info("no GPU device here; using SDL's software renderer");
        }
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        std::string raster;
        if (renderer_ && !Set("SDL_RENDER_DRIVER") && SoftwareGl(renderer_, raster)) {
            // GL rasterized on the CPU is slower than SDL's own software renderer, and its
            // driver keeps the memory of every texture ever made.
            Log::Info("OpenGL draws in software here (" + raster + "); using SDL's software renderer");
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
            // Nor may SDL show the software frame through GL: plain X11/Wayland surfaces.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
#endif
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        why = std::string("cannot open a window: ") + SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    open_ = true;
    // Drivers that can wait for an event without polling SDL's queue every millisecond,
    // and those that never have any input to wait for.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    blockingWait_ = driver == "x11" || driver == "wayland" || driver == "windows" || driver == "cocoa";
    noInput_ = driver == "offscreen" || driver == "dummy";
    // Small enough for any desktop, large enough that the smallest button (100 units) stays
    // a 33-point target and the smallest caption readable. Set once the renderer is made:
    // an OpenGL renderer remakes the window, and the remade one has no size hints.
    SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // The software renderer's scaled blits are slow: it gets sprites at their exact size.
    painter_ = std::make_unique<Painter>(renderer_, (info.flags & SDL_RENDERER_SOFTWARE) != 0, true);
    SDL_ShowCursor(SDL_ENABLE);  // a mouse player always sees the pointer

    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) SystemLanguage::SetPlatformLocale(locales[0].language);
        SDL_free(locales);
    }
    if (auto mixer = MixerDevice::OpenInBackground()) {
        mixer_ = mixer.get();
        AudioDevice::Install(std::move(mixer));
    }
    recorder_ = options.recorder;
    Ads::SetPresenter([this](const std::string& placement, std::function<void(Ads::Result)> done) {
        if (recorder_) {
            recorder_->AdvertShown();
            done = [this, done](Ads::Result r) {
                if (recorder_) recorder_->AdvertAnswered(r);
                done(r);
            };
        }
        if (!Ads::IsReady(placement)) {
            Runtime::Get().Post([done] { done(Ads::Result::Failed); });
            return;
        }
        advert_.Start(placement, std::move(done));
    });
#ifdef __EMSCRIPTEN__
    // The browser's share sheet or clipboard; the toast says what really happened.
    ShareSheet::SetPresenter([this](const std::string& text, const std::string& address, const std::string& image) {
        bool ja = SystemLanguage::IsJapanese();
        WebPage::Share(text, address, image, [this, ja](WebPage::ShareResult r) {
            if (r == WebPage::ShareResult::Copied) {
                toast_.Show(ja ? "クリップボードにコピーしました" : "Copied to the clipboard");
            } else if (r == WebPage::ShareResult::Failed) {
                Log::Warning("cannot share: the browser allowed neither its share sheet nor the clipboard");
                toast_.Show(ja ? "共有できませんでした" : "Could not share");
            }
        });
    });
    Url::SetOpener([](const std::string& address) { WebPage::Open(address); });
    // A tap's end is handled at once, inside the browser's own event, so that a link or a
    // share it starts counts as the player's act (popup blockers let those through).
    WebPage::OnTapEnd([this] {
        if (!stepping_) Step();
    });
    WebPage::OnVisible([this](bool visible) { Pause(!visible); });
#else
    ShareSheet::SetPresenter([this](const std::string& text, const std::string& address, const std::string&) {
        std::string clip = text;
        if (!address.empty()) clip += (clip.empty() ? "" : "\n") + address;
        bool ja = SystemLanguage::IsJapanese();
        if (SDL_SetClipboardText(clip.c_str()) == 0) {
            toast_.Show(ja ? "クリップボードにコピーしました" : "Copied to the clipboard");
        } else {
            Log::Warning(std::string("cannot use the clipboard: ") + SDL_GetError());
            toast_.Show(ja ? "共有できませんでした" : "Could not share");
        }
    });
    Url::SetOpener([](const std::string& address) {
        if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("cannot open " + address + ": " + SDL_GetError());
    });
#endif
    CatchSignals();
    UpdateView();
    quit_ = options.quit;
    if (options.boot) options.boot();
    // Scripts replay one seed; a player gets new draws (stage 6's figures) each launch.
    Runtime::Get().Seed(options.seed >= 0 ? static_cast<std::uint32_t>(options.seed) : std::random_device{}());
    last_ = SDL_GetPerformanceCounter();
    return true;
}

void WindowSession::UpdateView() {
    int dw = 0, dh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &dw, &dh);
    SDL_GetWindowSize(window_, &ww, &wh);
    if (dw <= 0 || dh <= 0) return;
    input_.SetView(dw, dh, ww > 0 ? float(dw) / ww : 1, wh > 0 ? float(dh) / wh : 1);
    auto& rt = Runtime::Get();
    rt.screenWidth = dw;
    rt.screenHeight = dh;
}

void WindowSession::Pause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (recorder_) recorder_->Paused(paused);
    if (paused) {
        if (auto e = input_.Cancel()) ToGame(*e);
        Runtime::Get().ApplicationPause(true);
        Prefs::Flush();
#ifdef __EMSCRIPTEN__
        WebPage::SyncSavesIfChanged(Prefs::Path());  // the page may be gone before the next frame
#endif
    } else {
        Runtime::Get().ApplicationPause(false);
    }
}

bool WindowSession::OnBanner(const PointerEvent& p) {
    if (p.kind == PointerEvent::Press) {
        bannerPress_ = false;
        for (const Banner::Placed& b : Banner::OnScreen(Camera::main()->FrameOnScreen()))
            if (b.rect.Contains(p.screen)) bannerPress_ = true;
        return bannerPress_;
    }
    bool mine = bannerPress_;
    if (p.kind == PointerEvent::Release) bannerPress_ = false;
    return mine;
}

void WindowSession::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
#ifndef __EMSCRIPTEN__  // a page is never closed from inside: leaving it saves (pagehide)
            closed_ = true;
#endif
            return;
        case SDL_APP_WILLENTERBACKGROUND: Pause(true); return;
        case SDL_APP_DIDENTERFOREGROUND:
            redraw_ = true;
            Pause(false);
            return;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: redraw_ = true; return;
        case SDL_WINDOWEVENT:
            redraw_ = true;  // shown, exposed, resized: the window's pixels may be gone
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: Pause(true); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: Pause(false); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimized_ = true;
                    Pause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED: minimized_ = false; break;
                // A press queued behind the resize maps through the new size, not the last frame's.
                case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateView(); break;
                default: break;
            }
            return;
        default: break;
    }
    if (auto p = input_.Translate(e)) {
        auto& rt = Runtime::Get();
        if (advert_.Active()) {
            const SDL_FRect& f = painter_->Frame();
            advert_.Pointer(*p, static_cast<int>(f.w), rt.screenHeight, f.x);
        } else if (OnBanner(*p)) {
            // A banner is a view over the game: a press on it, and its drag, are its own.
        } else {
            ToGame(*p);
        }
    }
}

void WindowSession::ToGame(const PointerEvent& e) {
    if (recorder_)
        waiting_.push_back(e);
    else
        Runtime::Get().QueuePointer(e);
}

bool WindowSession::Step() {
    if (!open_) return false;
    stepping_ = true;
    SDL_Event e;
    for (const SDL_Event& h : heard_) Handle(h);
    heard_.clear();
    while (SDL_PollEvent(&e)) Handle(e);
    if (closed_ || stopSignal) {
        stepping_ = false;
        return false;
    }
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = double(now - last_) / double(SDL_GetPerformanceFrequency());
    last_ = now;
    // A recording's frame clock is the script's: every frame is one fixed step.
    dt = recorder_ ? SessionRecorder::kStep : std::min(dt, 0.1);
    UpdateView();
    advert_.Update(dt);
    toast_.Update(dt);
    auto& rt = Runtime::Get();
    if (!recorder_) {
        rt.Frame(dt);
    } else if (!advert_.Active()) {
        // Under an advert the game stands still: a script's advert answers on the next frame.
        if (auto e = recorder_->BeforeFrame(waiting_)) rt.QueuePointer(*e);
        rt.Frame(dt);
        recorder_->AfterFrame();
    }
    if (mixer_) mixer_->Poll();
    if (recorder_) recorder_->Traced(Trace::Lines());
    Trace::Clear();
    painter_->Collect();
    const SDL_FRect& f = painter_->Frame();
    advert_.Draw(*painter_, static_cast<int>(f.w), rt.screenHeight, f.x);
    toast_.Draw(*painter_, static_cast<int>(f.w), rt.screenHeight, f.x);
    // Nothing that changed on screen, nothing drawn: an idle screen costs next to nothing.
    bool presented = painter_->Submit(redraw_);
    if (presented) SDL_RenderPresent(renderer_);
    redraw_ = false;
#ifdef __EMSCRIPTEN__
    if (mixer_ && presented && painter_->Complete()) mixer_->ArtShown();
    WebPage::SyncSavesIfChanged(Prefs::Path());
    WebPage::FrameDone(double(SDL_GetPerformanceCounter() - now) / double(SDL_GetPerformanceFrequency()),
                       rt.Active() ? rt.Active()->buildIndex : -1, presented, painter_->Complete());
#endif
    stepping_ = false;
    return true;
}

// Every frame is waited out whatever the renderer says of vsync (SDL's software renderer
// says it has it and never waits, and a frame with nothing to present does not wait
// either). Deadlines follow one another, so short sleeps do not add up to a slower game.
long WindowSession::Pace(long limit) {
    if (!open_) return 0;
    const Uint64 hz = SDL_GetPerformanceFrequency();
    const Uint64 period = hz / (minimized_ ? 20 : 60);
    Uint64 now = SDL_GetPerformanceCounter();
    if (next_ == 0 || now >= next_ + period) next_ = now;  // fell behind: no catching up
    next_ += period;
    long slept = 0;
    if (limit != 0 && CanSleep()) slept = SleepThrough(QuietFrames(double(period) / double(hz), limit), period);
    now = SDL_GetPerformanceCounter();
    if (now >= next_) return slept;
    // A frame still missing sprites is followed as soon as the workers are done with them
    // (not when a recording runs: its frames are fixed steps of the script's clock).
    if (!recorder_ && !minimized_ && !painter_->Complete()) {
        if (painter_->Sprites().AwaitDone(double(next_ - now) / double(hz))) {
            next_ -= period;  // the next frame keeps this deadline
            return slept;
        }
        now = SDL_GetPerformanceCounter();
        if (now >= next_) return slept;
    }
    SDL_Delay(static_cast<Uint32>((next_ - now) * 1000 / hz));
    return slept;
}

bool WindowSession::CanSleep() const {
    if (recorder_ || advert_.Active() || toast_.Showing() || !painter_->Complete()) return false;
    return !mixer_ || mixer_->Settled();
}

long WindowSession::QuietFrames(double step, long limit) {
    // An hour at most, then one frame is drawn: the deadlines stay far from overflowing.
    constexpr long kMost = 60L * 60 * 60;
    const long most = limit < 0 ? kMost : std::min(limit, kMost);
    const Runtime& rt = Runtime::Get();
    const double until = rt.QuietUntil();
    if (until == std::numeric_limits<double>::infinity()) return most;
    long n = 0;
    // The same sums as the frames' own clock.
    for (double t = rt.time; n < most && (t += step) < until;) ++n;
    return n;
}

long WindowSession::SleepThrough(long quiet, Uint64 period) {
    const Uint64 hz = SDL_GetPerformanceFrequency();
    const double step = double(period) / double(hz);
    // Short enough that a stop signal taken by another thread still ends the wait soon.
    constexpr Uint64 kSliceMs = 100;
    long ran = 0;
    bool woken = false;
    while (ran < quiet && !woken) {
        Uint64 now = SDL_GetPerformanceCounter();
        Uint64 heard = now;
        // The last quiet frame is due at `due`; the one after it may show something. Where
        // the driver cannot wait for input, look for it at every frame's time, as a
        // stepped loop would.
        const Uint64 due = next_ + Uint64(quiet - ran - 1) * period;
        Uint64 until = blockingWait_ || noInput_ ? due : next_;
        if (now < until) {
            Uint64 ms = (until - now) * 1000 / hz + 1;
            woken = WaitForEvent(static_cast<Uint32>(std::min(ms, kSliceMs)), heard);
        } else {
            woken = WaitForEvent(0, heard);
        }
        now = SDL_GetPerformanceCounter();
        if (woken) now = std::min(now, heard);
        // The frames whose time came while it slept had no input: they run now, undrawn.
        while (ran < quiet && next_ <= now) {
            Runtime::Get().Frame(step);
            Trace::Clear();
            last_ += period;
            next_ += period;
            ++ran;
        }
    }
    return ran;
}

bool WindowSession::WaitForEvent(Uint32 ms, Uint64& heard) {
    heard = SDL_GetPerformanceCounter();
    if (stopSignal) return true;
    if (blockingWait_) {
        // Taken, not peeked: a peek leaves SDL's end-of-poll mark in front of it, and the
        // next Step would not see it until the frame after.
        SDL_Event e;
        bool got = SDL_WaitEventTimeout(&e, static_cast<int>(ms)) == 1;
        if (got) heard_.push_back(e);
        heard = SDL_GetPerformanceCounter();
        return got || stopSignal;
    }
    // Polling drivers: sleep, then look. The event may have come at any time meanwhile.
    if (ms > 0) SDL_Delay(ms);
    SDL_PumpEvents();
    SDL_Event e;
    return SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0 || stopSignal;
}

void WindowSession::Close() {
    if (!open_) return;
    open_ = false;
    if (quit_) quit_();
    recorder_ = nullptr;
    waiting_.clear();
    Ads::SetPresenter(nullptr);
    ShareSheet::SetPresenter(nullptr);
    Url::SetOpener(nullptr);
    if (mixer_) mixer_->Close();  // stays installed, silent
    mixer_ = nullptr;
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    RestoreSignals();
}
