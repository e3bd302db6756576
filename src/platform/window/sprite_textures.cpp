#include "platform/window/sprite_textures.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/window/sprite_file_cache.h"

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, Policy policy) : renderer_(renderer), policy_(policy) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        int side = std::min(info.max_texture_width, info.max_texture_height);
        maxSide_ = side > 0 ? side : 8192;
    }
#ifndef __EMSCRIPTEN__
    // The workers are ready before the first frame asks for a whole screen; the first
    // makes the others, as making a thread takes a millisecond or more while the start
    // keeps the system busy, and the main thread has its own work then.
    if (policy_.async)
        workers_.emplace_back([this] {
            for (std::size_t i = 1; i < kWorkers; ++i) more_.emplace_back([this] { Work(); });
            Work();
        });
#endif
}

SpriteTextures::~SpriteTextures() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (auto& w : workers_) w.join();  // the first worker has made the others by now
    for (auto& w : more_) w.join();
    for (auto& [file, e] : entries_)
        for (auto& t : e.sizes) SDL_DestroyTexture(t.texture);
}

int SpriteTextures::RasterWidth(float natural, float shown, float unit, bool exact) {
    if (exact || natural <= 0 || unit <= 0) return std::max(1, static_cast<int>(std::lround(shown)));
    // The step is taken in the object's own scale, so an unscaled sprite is exact at any unit.
    float k = shown / (natural * unit);
    if (k <= 0) return 1;
    float step = std::ceil(8 * std::log2(k) - 1e-3f) / 8;
    return std::max(1, static_cast<int>(std::lround(natural * unit * std::exp2(step))));
}

SpriteTextures::Entry& SpriteTextures::EntryFor(const Sprite& sprite) {
    auto it = entries_.find(sprite.file);
    if (it != entries_.end()) return it->second;
    Entry& e = entries_[sprite.file];
    e.path = sprite.path;
    e.hash = SpriteFileCache::ContentHash(sprite.file);
    if (e.hash == 0) MarkBroken(e, "the file cannot be read");
    return e;
}

SpriteTextures::Texture* SpriteTextures::Find(Entry& e, int width) {
    for (auto& t : e.sizes)
        if (t.key == width) return &t;
    return nullptr;
}

SpriteTextures::Texture* SpriteTextures::Nearest(Entry& e, int width) {
    Texture* best = nullptr;
    for (auto& t : e.sizes) {
        if (!best) {
            best = &t;
            continue;
        }
        bool tBig = t.key >= width, bestBig = best->key >= width;
        if (tBig != bestBig ? tBig : (tBig ? t.key < best->key : t.key > best->key)) best = &t;
    }
    return best;
}

namespace {
bool Opaque(const std::uint32_t* px, std::size_t n) {
    std::uint32_t all = 0xff000000u;
    for (std::size_t i = 0; i < n; ++i) all &= px[i];
    return (all >> 24) == 0xff;
}
}  // namespace

// An opaque picture (a street, a wall) is copied without blending, several times faster
// in software; the painter blends it only while it fades.
void SpriteTextures::SetOpaque(SDL_Texture* t, bool opaque) {
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

SDL_Texture* SpriteTextures::FromPixels(Entry& e, int key, const Pixels& px) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, px.width, px.height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, px.argb.data(), px.width * 4);
    SetOpaque(t, Opaque(px.argb.data(), px.argb.size()));
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    e.sizes.push_back({key, px.width, px.height, t, frame_});
    bytes_ += static_cast<std::size_t>(px.width) * px.height * 4;
    return t;
}

SDL_Texture* SpriteTextures::FromDisk(Entry& e, int width) {
    SDL_Texture* t = nullptr;
    int w = 0, h = 0;
    bool opaque = true;
    bool ok = SpriteFileCache::Read(
        SpriteFileCache::FileFor(e.hash, width), w, h,
        [&](int bw, int bh) {
            t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bw, bh);
            return t != nullptr;
        },
        [&](int y, int rows, const std::uint32_t* px) {
            SDL_Rect r{0, y, w, rows};
            SDL_UpdateTexture(t, &r, px, w * 4);
            opaque = opaque && Opaque(px, static_cast<std::size_t>(w) * rows);
        });
    if (!ok) {
        if (t) SDL_DestroyTexture(t);
        return nullptr;
    }
    SetOpaque(t, opaque);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    e.sizes.push_back({width, w, h, t, frame_});
    bytes_ += static_cast<std::size_t>(w) * h * 4;
    return t;
}

void SpriteTextures::MarkBroken(Entry& e, const std::string& error) {
    if (e.broken) return;
    e.broken = true;
    Log::Error("cannot draw sprite \"" + e.path + "\": " + error);
}

bool SpriteTextures::Broken(const Sprite& sprite) const {
    auto it = entries_.find(sprite.file);
    return it != entries_.end() && it->second.broken;
}

SDL_Texture* SpriteTextures::Get(const Sprite& sprite, float width, float height, float unit) {
    Entry& e = EntryFor(sprite);
    if (e.broken) return nullptr;
    // Aspect is the SVG's own: a stretched sprite is rasterized for its longer side.
    float natW = sprite.width, natH = sprite.height;
    float shown = width;
    if (natW > 0 && natH > 0) shown = natW * std::max(width / natW, height / natH);
    int w = RasterWidth(natW, shown, unit, policy_.exactSize);
    if (natW > 0 && natH > 0) w = std::min(w, static_cast<int>(maxSide_ * std::min(1.0f, natW / natH)));
    w = std::clamp(w, 1, maxSide_);

    if (Texture* t = Find(e, w)) {
        t->lastUsed = frame_;
        e.lastWanted = w;
        return t->texture;
    }
    if (e.pending != w)
        if (SDL_Texture* t = FromDisk(e, w)) {
            e.lastWanted = w;
            return t;
        }
#ifdef __EMSCRIPTEN__
    // The page's first frame shows every sprite at once, each rasterized at a fraction of its
    // width (the title's street alone takes tens of milliseconds at its own), stretched while
    // its own size comes over the next frames, as the window shows the nearest size meanwhile.
    if (policy_.async && frame_ <= 1 && e.sizes.empty()) {
        const int small = std::max(1, w / kFirstFrameDivisor);
        Pixels px;
        std::string error;
        if (!SvgRaster::Rasterize(sprite.file, small, px, error)) {
            MarkBroken(e, error);
            return nullptr;
        }
        SDL_Texture* t = FromPixels(e, small, px);
        if (!t) return nullptr;
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);  // a stretched copy is quicker so, in software
        e.standIn = small;
        e.lastWanted = w;
        Request(e, sprite.file, w, natW > 0 && natH > 0 ? w * natH / natW : w);
        incomplete_ = true;
        return t;
    }
#endif
    if (!policy_.async) {
        Pixels px;
        std::string error;
        if (!SvgRaster::Rasterize(sprite.file, w, px, error)) {
            MarkBroken(e, error);
            return nullptr;
        }
        SpriteFileCache::Write(SpriteFileCache::FileFor(e.hash, w), px.argb.data(), px.width, px.height);
        return FromPixels(e, w, px);
    }
    // Window: a size still changing (a tween) is served from what exists; a settled one is
    // rasterized in the background.
    bool settled = e.lastWanted == w || e.sizes.empty();
    e.lastWanted = w;
    if (settled && e.pending != w) Request(e, sprite.file, w, natW > 0 && natH > 0 ? w * natH / natW : w);
    if (Texture* t = Nearest(e, w)) {
        t->lastUsed = frame_;
#ifdef __EMSCRIPTEN__
        if (t->key == e.standIn) incomplete_ = true;  // the first frame's stand-in is not the art yet
#endif
        return t->texture;
    }
    incomplete_ = true;
    return nullptr;
}

void SpriteTextures::Request(Entry& e, const std::string& file, int width, float height) {
    e.pending = width;
    std::shared_ptr<Banded> banded;
#ifndef __EMSCRIPTEN__
    // A picture of several screens' worth of sprites is cut into bands, one a worker.
    int bands = static_cast<int>(std::min<double>(kWorkers, double(width) * height / kBandPixels));
    SvgRaster::Bands plan;
    if (bands > 1 && SvgRaster::Plan(file, width, bands, plan) && plan.count > 1) {
        banded = std::make_shared<Banded>();
        banded->file = file;
        banded->hash = e.hash;
        banded->pixels.width = plan.width;
        banded->pixels.height = plan.height;
        banded->left = plan.count;
        banded->plan = std::move(plan);
    }
#endif
    {
        std::lock_guard lock(mutex_);
        auto it = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.file == file && !j.picture; });
        if (banded) {
            if (it != jobs_.end()) jobs_.erase(it);  // not started yet: the latest size wins
            for (int b = 0; b < banded->plan.count; ++b) jobs_.push_back({file, e.hash, width, banded, b});
        } else if (it != jobs_.end()) {
            it->width = width;  // not started yet: the latest size wins
        } else {
            jobs_.push_back({file, e.hash, width});
        }
    }
    if (banded)
        wake_.notify_all();
    else
        wake_.notify_one();
}

#ifdef __EMSCRIPTEN__
// The page has no threads: the jobs run on the main thread, a few milliseconds a frame.
void SpriteTextures::RunJobs(double seconds) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!jobs_.empty()) {
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        Done d{job.file, job.width, {}, false, {}};
        d.ok = SvgRaster::Load(job.file, job.hash, job.width, d.pixels, d.error);
        done_.push_back(std::move(d));
        if (static_cast<double>(SDL_GetPerformanceCounter() - start) / freq >= seconds) break;
    }
}
#endif

void SpriteTextures::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        ++busy_;
        if (job.picture) {
            RunBand(job);
        } else {
            lock.unlock();
            Done d{job.file, job.width, {}, false, {}};
            d.ok = SvgRaster::Load(job.file, job.hash, job.width, d.pixels, d.error);
            lock.lock();
            done_.push_back(std::move(d));
        }
        --busy_;
        idle_.notify_all();
    }
}

void SpriteTextures::RunBand(const Job& job) {
    Banded& p = *job.picture;
    std::string error;
    mutex_.unlock();
    // Made by the first band to start: its pages are touched here, not on the main thread.
    std::call_once(p.made, [&p] { p.pixels.argb.resize(static_cast<std::size_t>(p.pixels.width) * p.pixels.height); });
    bool ok = SvgRaster::RasterizeBand(p.plan, job.band, p.pixels.argb.data(), error);  // rows of its own
    mutex_.lock();
    if (!ok && p.ok) {
        p.ok = false;
        p.error = error;
    }
    if (--p.left > 0) return;
    // The last band hands the picture over (whole, should a band have failed).
    mutex_.unlock();
    Done d{p.file, job.width, {}, p.ok, {}};
    if (p.ok) {
        SpriteFileCache::Write(SpriteFileCache::FileFor(p.hash, job.width), p.pixels.argb.data(), p.pixels.width,
                               p.pixels.height);
        d.pixels = std::move(p.pixels);
    } else {
        d.ok = SvgRaster::Load(p.file, p.hash, job.width, d.pixels, d.error);
    }
    mutex_.lock();
    done_.push_back(std::move(d));
}

bool SpriteTextures::AwaitDone(double seconds) {
#ifdef __EMSCRIPTEN__
    (void)seconds;
    return false;
#else
    std::unique_lock lock(mutex_);
    if (done_.empty() && jobs_.empty() && busy_ == 0) return false;
    // Everything asked for, not each sprite: a frame drawn per sprite would take the
    // main thread's time from the workers' while they are at it.
    return idle_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return jobs_.empty() && busy_ == 0; });
#endif
}

void SpriteTextures::Collect() {
    std::vector<Done> done;
    {
        std::lock_guard lock(mutex_);
        done.swap(done_);
    }
    for (auto& d : done) {
        auto it = entries_.find(d.file);
        if (it == entries_.end()) continue;
        Entry& e = it->second;
        if (e.pending == d.width) e.pending = 0;
        if (!d.ok)
            MarkBroken(e, d.error);
        else if (!Find(e, d.width))
            FromPixels(e, d.width, d.pixels);
    }
}

void SpriteTextures::BeginFrame() {
    ++frame_;
    incomplete_ = false;
#ifdef __EMSCRIPTEN__
    RunJobs(kJobSecondsPerFrame);
#endif
    Collect();
}

void SpriteTextures::Refresh() {
    incomplete_ = false;
    Collect();
}

void SpriteTextures::Drain() {
#ifdef __EMSCRIPTEN__
    RunJobs(1e9);
#else
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [&] { return jobs_.empty() && busy_ == 0; });
    }
#endif
    Collect();
}

void SpriteTextures::EndFrame() {
    if (bytes_ <= budget_) return;
    std::vector<Texture*> idle;
    for (auto& [file, e] : entries_)
        for (auto& t : e.sizes)
            if (t.lastUsed < frame_) idle.push_back(&t);
    std::sort(idle.begin(), idle.end(), [](Texture* a, Texture* b) { return a->lastUsed < b->lastUsed; });
    for (Texture* t : idle) {
        if (bytes_ <= budget_) break;
        SDL_DestroyTexture(t->texture);
        ++destroyed_;
        t->texture = nullptr;
        bytes_ -= static_cast<std::size_t>(t->width) * t->height * 4;
    }
    for (auto& [file, e] : entries_)
        std::erase_if(e.sizes, [](const Texture& t) { return t.texture == nullptr; });
}

void SpriteTextures::Release(SDL_Texture* texture) {
    for (auto& [file, e] : entries_)
        for (auto it = e.sizes.begin(); it != e.sizes.end(); ++it)
            if (it->texture == texture) {
                SDL_DestroyTexture(texture);
                ++destroyed_;
                bytes_ -= static_cast<std::size_t>(it->width) * it->height * 4;
                e.sizes.erase(it);
                return;
            }
}

void SpriteTextures::Clear() {
    for (auto& [file, e] : entries_) {
        for (auto& t : e.sizes) {
            SDL_DestroyTexture(t.texture);
            ++destroyed_;
        }
        e.sizes.clear();
    }
    bytes_ = 0;
}
