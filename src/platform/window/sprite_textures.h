#pragma once
// Sprite textures of one renderer, per (sprite file, pixel width).
//
// A sprite is rasterized at the width it is shown at, rounded up to a step of 2^(1/8) in
// its own scale (so a tween does not rasterize every frame, and scale 1 is exact), or at
// exactly its pixel size for the software renderer, whose scaled blits are slow. Pixels
// come from the disk cache when there; otherwise the window rasterizes on worker
// threads (four side by side, made with the window; in the page, which has none, a few
// milliseconds a frame on the main thread) and shows the nearest size it already has
// meanwhile, while screenshots rasterize at once. A large picture (a full-screen street)
// is cut into bands that the workers rasterize side by side. The page's first frame
// rasterizes every sprite at once at a quarter of its width, shown stretched until its own
// size is in. Textures not drawn for a while go when the memory budget is full.
// A texture without a transparent pixel is made with no blending (SDL_BLENDMODE_NONE).
#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/window/svg_raster.h"

struct Sprite;

class SpriteTextures {
public:
    struct Policy {
        bool exactSize = false;  // rasterize at the exact pixel size (software renderer)
        bool async = false;      // rasterize on a worker thread (the window)
    };
    SpriteTextures(SDL_Renderer* renderer, Policy policy);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The texture for drawing sprite at width x height pixels, with `unit` pixels per
    // design unit; null while none is ready (window) or when it cannot be rasterized
    // (logged once, drawn as a placeholder).
    SDL_Texture* Get(const Sprite& sprite, float width, float height, float unit);
    // Whether the sprite's file could not be rasterized.
    bool Broken(const Sprite& sprite) const;

    void BeginFrame();  // takes finished rasterizations
    void Refresh();     // takes them again mid-frame: the frame asks for its sprites anew
    // Whether every sprite asked for this frame had a texture (none left out while the
    // worker rasterizes its first size).
    bool Complete() const { return !incomplete_; }
    void EndFrame();    // frees idle textures beyond the budget
    void Clear();       // frees every texture (the sizes come back from the disk cache)
    // Frees this texture, when it is one of these (drawn for the last time).
    void Release(SDL_Texture* texture);
    void SetBudget(std::size_t bytes) { budget_ = bytes; }
    std::size_t Bytes() const { return bytes_; }
    // How many textures have gone so far (a pointer seen before may now be another's).
    std::uint64_t Destroyed() const { return destroyed_; }
    // Waits until the worker has nothing left (tests, benchmarks).
    void Drain();
    // Waits up to `seconds` for the workers to finish what they were asked; true when they
    // have (the next frame can show it). False at once when nothing is being rasterized.
    bool AwaitDone(double seconds);

    // The width a sprite of natural width `natural` is rasterized at when shown `shown`
    // pixels wide; `unit` is the camera's pixels per unit.
    static int RasterWidth(float natural, float shown, float unit, bool exact);

private:
    struct Texture {
        int key;     // the width asked for (the rasterizer may round it by a pixel)
        int width;
        int height;
        SDL_Texture* texture;
        long lastUsed;
    };
    struct Entry {
        std::string path;
        std::uint64_t hash = 0;
        std::vector<Texture> sizes;
        int pending = 0;      // width being rasterized by the worker
        int lastWanted = 0;   // width asked for on the previous use
        int standIn = 0;      // the page's first frame: the small width shown until the rest
        bool broken = false;
    };
    // A picture rasterized in bands: the last band done hands it over.
    struct Banded {
        std::string file;
        std::uint64_t hash;
        SvgRaster::Bands plan;
        Pixels pixels;
        std::once_flag made;
        int left;
        bool ok = true;
        std::string error;
    };
    struct Job {
        std::string file;
        std::uint64_t hash;
        int width;
        std::shared_ptr<Banded> picture = nullptr;  // a band of it (already started)
        int band = 0;
    };
    struct Done {
        std::string file;
        int width;
        Pixels pixels;
        bool ok;
        std::string error;
    };

    Entry& EntryFor(const Sprite& sprite);
    Texture* Find(Entry& e, int width);
    Texture* Nearest(Entry& e, int width);
    SDL_Texture* FromDisk(Entry& e, int width);
    SDL_Texture* FromPixels(Entry& e, int key, const Pixels& px);
    void MarkBroken(Entry& e, const std::string& error);
    static void SetOpaque(SDL_Texture* t, bool opaque);
    void Collect();
    void Request(Entry& e, const std::string& file, int width, float height);
    void Work();
    void RunBand(const Job& job);  // with mutex_ held on entry and on return
#ifdef __EMSCRIPTEN__
    static constexpr double kJobSecondsPerFrame = 0.006;
    static constexpr int kFirstFrameDivisor = 4;
    void RunJobs(double seconds);  // the worker's jobs on the main thread, for about this long
#endif

    SDL_Renderer* renderer_;
    Policy policy_;
    int maxSide_ = 4096;
    std::unordered_map<std::string, Entry> entries_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = 64u << 20;
    long frame_ = 0;
    bool incomplete_ = false;
    std::uint64_t destroyed_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    int busy_ = 0;  // jobs being rasterized
    bool stop_ = false;
    std::vector<std::thread> workers_;
    std::vector<std::thread> more_;  // made by the first worker
    static constexpr std::size_t kWorkers = 4;
    static constexpr double kBandPixels = 64 * 1024;  // a band's share of a picture, at least
};
