#include "platform/window/window_session.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <random>

#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/recording.h"
#include "platform/runtime.h"
#include "platform/services/ads.h"
#include "platform/services/localization.h"
#include "platform/services/share.h"
#include "platform/trace.h"
#include "platform/window/fonts.h"
#include "platform/window/mixer_device.h"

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
}  // namespace

WindowSession::~WindowSession() {
    Close();
    Fonts::Settle();
}

bool WindowSession::Open(const Render::WindowOptions& options, std::string& why) {
    if (!options.lang.empty()) SystemLanguage::SetOverride(options.lang);
    Log::SetEcho(true);
    Trace::SetSink(nullptr);  // the trace is for scripts; the window keeps only the log
    if (!Set("SDL_VIDEODRIVER") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
        why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    Fonts::Prefetch();  // on its own thread while SDL starts
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        return false;
    }
    window_ = SDL_CreateWindow("MEWDRIFT", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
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
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    vsync_ = info.flags & SDL_RENDERER_PRESENTVSYNC;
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
    } else {
        Runtime::Get().ApplicationPause(false);
    }
}

void WindowSession::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: closed_ = true; return;
        case SDL_APP_WILLENTERBACKGROUND: Pause(true); return;
        case SDL_APP_DIDENTERFOREGROUND: Pause(false); return;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: Pause(true); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: Pause(false); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimized_ = true;
                    Pause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED: minimized_ = false; break;
                default: break;
            }
            return;
        default: break;
    }
    if (auto p = input_.Translate(e)) {
        auto& rt = Runtime::Get();
        if (advert_.Active())
            advert_.Pointer(*p, rt.screenWidth, rt.screenHeight);
        else
            ToGame(*p);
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
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    if (closed_ || stopSignal) return false;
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
    painter_->Draw();
    advert_.Draw(*painter_, rt.screenWidth, rt.screenHeight);
    toast_.Draw(*painter_, rt.screenWidth, rt.screenHeight);
    SDL_RenderPresent(renderer_);
    frameStart_ = now;
    return true;
}

void WindowSession::Pace() {
    // A recording keeps to 60 frames a second on a faster display too: its step is fixed.
    if (!open_ || (vsync_ && !minimized_ && !recorder_)) return;
    double spent = double(SDL_GetPerformanceCounter() - frameStart_) / double(SDL_GetPerformanceFrequency());
    double frame = minimized_ ? 0.05 : 1.0 / 60;
    if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000));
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
