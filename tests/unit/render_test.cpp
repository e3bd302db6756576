// Drawing, text, input and sound of the window backend, checked offscreen with the
// software renderer (no display), on small scenes made here with the engine's own API.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "shell/aspect_fit_camera.h"
#include "shell/sound_bank.h"
#include "app/boot.h"
#include "platform/camera.h"
#include "platform/paths.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/services/banner.h"
#include "platform/trace.h"
#include "platform/ui.h"
#include "platform/window/mixer_device.h"
#include "platform/window/offscreen.h"
#include "platform/window/overlays.h"
#include "platform/window/painter.h"
#include "platform/window/pointer_input.h"
#include "platform/window/sprite_file_cache.h"
#include "platform/window/sprite_textures.h"
#include "platform/window/svg_raster.h"
#include "platform/window/text_layout.h"

namespace fs = std::filesystem;

namespace {

const Color kSky{0, 0, 1, 1};

struct Rgb {
    int r, g, b;
};

Rgb Split(Uint32 argb) { return {int(argb >> 16 & 0xff), int(argb >> 8 & 0xff), int(argb & 0xff)}; }

bool Near(Rgb a, Rgb b, int tol = 6) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

std::string Show(Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("mewdrift-render-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "assets/test");
        setenv("XDG_CACHE_HOME", (dir_ / "cache").c_str(), 1);
        // A solid red card, 200 x 100 units.
        WriteSvg("test/red", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">)"
                             R"(<rect width="200" height="100" fill="#ff0000"/></svg>)");
        Paths::SetAssetsDir((dir_ / "assets").string());
        Resources::ClearCache();
        Trace::SetSink(nullptr);
        Trace::Clear();
        BuildList::Clear();
        Runtime::Get().Reset();
        Banner::Reset();
    }

public:
    void TearDown() override {
        Runtime::Get().Reset();
        BuildList::Clear();
        Banner::Reset();
        Resources::ClearCache();
        Paths::SetAssetsDir("");
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    void WriteSvg(const std::string& path, const std::string& text) {
        std::ofstream(dir_ / "assets" / (path + ".svg")) << text;
    }

    // Loads a scene made by build: a camera showing the design canvas, then the caller's objects.
    void Load(std::function<void(Scene&)> build) {
        BuildList::Register(0, "RenderScene", [build](Scene& s) {
            s.Create("Camera").AddComponent<Camera>()->orthographicSize = 960;
            build(s);
        });
        Runtime::Get().LoadNow(0);
        Runtime::Get().Frame(1.0 / 60);
    }

    static Image& Rect(Scene& s, const std::string& name, Vec2 pos, Vec2 size, Color c, GameObject* parent = nullptr) {
        GameObject& o = s.Create(name, parent);
        o.localPosition = Vec3(pos);
        o.size = size;
        Image* img = o.AddComponent<Image>();
        img->color = c;
        return *img;
    }
    static Image& Picture(Scene& s, const std::string& name, Vec2 pos, const std::string& sprite, Color c = {}) {
        Image& img = Rect(s, name, pos, {}, c);
        img.SetSprite(sprite);
        return img;
    }
    static Text& Caption(Scene& s, Vec2 pos, Vec2 size, const std::string& text, int fontSize, Text::Align a) {
        Rect(s, "paper", pos, size, Color::White());
        GameObject& o = s.Create("caption");
        o.localPosition = Vec3(pos);
        o.size = size;
        Text* t = o.AddComponent<Text>();
        t->text = text;
        t->fontSize = fontSize;
        t->alignment = a;
        return *t;
    }

    // The pixel of a target showing design point p.
    static Rgb At(Offscreen& o, Vec2 p) {
        float unit = o.surface()->h / 1920.0f;
        return Split(o.Pixel(static_cast<int>(o.surface()->w / 2 + p.x * unit),
                             static_cast<int>(o.surface()->h / 2 - p.y * unit)));
    }
    // Dark pixels of a design rectangle, by column band: how much ink a text left there.
    static int Ink(Offscreen& o, Vec2 centre, Vec2 size) {
        float unit = o.surface()->h / 1920.0f;
        int x0 = int(o.surface()->w / 2 + (centre.x - size.x / 2) * unit), x1 = int(x0 + size.x * unit);
        int y0 = int(o.surface()->h / 2 - (centre.y + size.y / 2) * unit), y1 = int(y0 + size.y * unit);
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Rgb c = Split(o.Pixel(x, y));
                if (c.r + c.g + c.b < 300) ++n;
            }
        return n;
    }

    fs::path dir_;
};

void StreetScene(Scene& s) {
    // The fade layer comes first in the hierarchy; its sort order still puts it on top.
    GameObject& fade = s.Create("Fade");
    fade.AddComponent<Canvas>()->sortOrder = 100;
    RenderTest::Rect(s, "white", {0, -600}, {1080, 400}, Color::White(), &fade);
    RenderTest::Rect(s, "sky", {0, 0}, {1080, 1920}, kSky);
    RenderTest::Picture(s, "card", {-300, 400}, "test/red");
    RenderTest::Picture(s, "hidden", {300, 400}, "test/red");
    RenderTest::Rect(s, "panel", {300, 400}, {300, 300}, {0, 1, 0, 1});
    RenderTest::Picture(s, "ghost", {-300, 0}, "test/red", {1, 1, 1, 0.5f});
    Image& wide = RenderTest::Picture(s, "wide", {300, 0}, "test/red");
    wide.gameObject->localScale = {2, 0.5f, 1};
    RenderTest::Picture(s, "missing", {0, -300}, "test/not-there");
    RenderTest::Picture(s, "under", {0, -600}, "test/red");
}

TEST_F(RenderTest, SpritesPanelsAndFadeLandWhereTheyShouldAtAnySize) {
    Load(StreetScene);
    struct Probe {
        Vec2 at;
        Rgb want;
        const char* what;
    };
    const Probe probes[] = {
        {{-300, 400}, {255, 0, 0}, "the card's centre"},
        {{-300 + 90, 400 + 40}, {255, 0, 0}, "inside the card's corner"},
        {{-300 + 115, 400}, {0, 0, 255}, "just right of the card"},
        {{300, 400}, {0, 255, 0}, "the panel over the hidden card"},
        {{-300, 0}, {128, 0, 127}, "a half-transparent card over the sky"},
        {{300 + 190, 0}, {255, 0, 0}, "a card scaled 2x wide"},
        {{300, 0 + 35}, {0, 0, 255}, "above a card scaled to half height"},
        {{0, -600}, {255, 255, 255}, "the fade over the card under it"},
        {{0, 800}, {0, 0, 255}, "the sky"},
    };
    for (auto [w, h] : {std::pair{1080, 1920}, {540, 960}}) {
        Offscreen* o = Offscreen::For(w, h);
        ASSERT_NE(o, nullptr);
        o->Draw();
        for (const Probe& p : probes) {
            Rgb got = At(*o, p.at);
            EXPECT_TRUE(Near(got, p.want, 8)) << w << "x" << h << " " << p.what << ": " << Show(got);
        }
        // A missing sprite shows a checker that is neither the sky nor the card.
        Rgb miss = At(*o, {-20, -300});
        EXPECT_FALSE(Near(miss, {0, 0, 255}, 40) || Near(miss, {255, 0, 0}, 40)) << Show(miss);
    }
}

// A painter over a surface of its own, as the window has one over its window surface.
struct Target {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<Painter> painter;
    Target(int w, int h, bool async = false)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)),
          painter(std::make_unique<Painter>(renderer, true, async)) {}
    ~Target() {
        painter.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    bool Frame(bool force) {
        painter->Collect();
        bool drawn = painter->Submit(force);
        SDL_RenderFlush(renderer);
        return drawn;
    }
    std::vector<Uint32> Pixels() const {
        const Uint32* p = static_cast<const Uint32*>(surface->pixels);
        return {p, p + surface->w * surface->h};
    }
};

// The largest difference of any channel between two frames, and how many pixels differ.
std::pair<int, int> Compare(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int worst = 0, n = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        ++n;
        for (int shift : {0, 8, 16, 24})
            worst = std::max(worst, std::abs(int(a[i] >> shift & 0xff) - int(b[i] >> shift & 0xff)));
    }
    return {worst, n};
}

void FormsScene(Scene& s) {
    Image& street = RenderTest::Picture(s, "street", {0, 0}, "test/red", {0.6f, 0.8f, 1, 1});
    street.gameObject->size = {1080, 1920};  // stretched and tinted over the whole screen
    Image& mirrored = RenderTest::Picture(s, "mirrored", {-200, 300}, "test/round");
    mirrored.gameObject->localScale = {-1.5f, 1, 1};
    RenderTest::Picture(s, "ghost", {200, -200}, "test/round", {1, 1, 1, 0.6f});
    RenderTest::Rect(s, "cover", {0, -700}, {800, 200}, {0, 0, 0, 0.4f});
    Text& t = RenderTest::Caption(s, {0, 600}, {800, 200}, "Tinted", 80, Text::Align::MiddleCenter);
    t.color = {0.9f, 0.2f, 0.1f, 1};
}

// Sprites and texts drawn in their made-once form look as they do drawn stretched,
// mirrored and tinted on the spot (the first frame of a form is drawn on the spot).
TEST_F(RenderTest, AFormMadeOnceLooksAsTheSpriteDrawnOnTheSpot) {
    WriteSvg("test/round", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="160" viewBox="0 0 200 160">)"
                           R"(<ellipse cx="100" cy="80" rx="90" ry="70" fill="#20a040" stroke="#3b2f2f" stroke-width="6"/>)"
                           R"(<rect x="10" y="10" width="60" height="40" fill="#ffffff"/></svg>)");
    Load(FormsScene);
    auto& rt = Runtime::Get();
    rt.screenWidth = 360;
    rt.screenHeight = 640;
    Target t(360, 640);
    t.Frame(true);
    std::vector<Uint32> onTheSpot = t.Pixels();
    t.Frame(true);
    t.Frame(true);  // forms are made once a form held for two frames
    auto [worst, n] = Compare(onTheSpot, t.Pixels());
    EXPECT_LE(worst, 2) << n << " pixels differ";
}

// The window redraws only what changed; each frame must still look as a frame drawn
// whole, and a frame with nothing changed draws nothing.
TEST_F(RenderTest, OnlyWhatChangedIsDrawnAgainAndTheFrameEqualsAWholeOne) {
    WriteSvg("test/round", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="160" viewBox="0 0 200 160">)"
                           R"(<ellipse cx="100" cy="80" rx="90" ry="70" fill="#20a040"/></svg>)");
    Load(FormsScene);
    auto& rt = Runtime::Get();
    rt.screenWidth = 360;
    rt.screenHeight = 640;
    Scene& s = *rt.Active();
    GameObject* ghost = s.Find("ghost");
    GameObject* caption = s.Find("caption");
    ASSERT_TRUE(ghost && caption);
    Target partial(360, 640, true), whole(360, 640);  // the first as the window's
    EXPECT_TRUE(partial.Frame(false));  // the first frame is always drawn
    partial.painter->Sprites().Drain();
    EXPECT_TRUE(partial.Frame(false));  // with the sprites the worker rasterized
    whole.Frame(true);
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        if (i < 8) ghost->localPosition.x += 37;  // moves, then stops
        if (i == 12) caption->GetComponent<Text>()->text = "Changed";
        if (i == 16) ghost->GetComponent<Image>()->color.a = 0.3f;
        bool changed = i < 8 || i == 12 || i == 16;
        EXPECT_EQ(partial.Frame(false), changed);
        whole.Frame(true);
        // Equal but for the rounding of a form made on another frame (a pixel's channel by 2).
        auto [worst, n] = Compare(partial.Pixels(), whole.Pixels());
        EXPECT_LE(worst, 2) << n << " pixels differ";
    }
}

TEST_F(RenderTest, ShotIsAPngOfTheAskedSizeAndLeavesTheScreenSizeAlone) {
    Load(StreetScene);
    auto& rt = Runtime::Get();
    rt.screenWidth = 700;
    rt.screenHeight = 1400;
    std::string file = (dir_ / "out/shot.png").string();
    ASSERT_TRUE(Render::SaveShot(file, 360, 640));
    EXPECT_EQ(rt.screenWidth, 700);
    EXPECT_EQ(rt.screenHeight, 1400);
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 360);
    EXPECT_EQ(png->h, 640);
    SDL_FreeSurface(png);
    EXPECT_FALSE(Render::SaveShot((dir_ / "bad.png").string(), 0, 640));
}

// A screenshot lets each sprite's texture go once its last copy is drawn: the same
// picture twice, under and over others, still shows everywhere, as in a frame drawn again
// and again; and a picture only touching the frame's edge (the next room, laid edge to
// edge) is neither drawn nor rasterized.
TEST_F(RenderTest, AFrameDrawnOnceLooksAsOneDrawnAgainAndAgain) {
    WriteSvg("test/round", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="160" viewBox="0 0 200 160">)"
                           R"(<ellipse cx="100" cy="80" rx="90" ry="70" fill="#20a040" stroke="#3b2f2f" stroke-width="6"/>)"
                           R"(</svg>)");
    fs::copy_file(fs::path(MEWDRIFT_SOURCE_ASSETS) / "kit/bg/street_day.svg", dir_ / "assets/test/street.svg");
    Load([](Scene& s) {
        RenderTest::Picture(s, "street", {0, 0}, "test/street");
        RenderTest::Picture(s, "next street", {1080, 0}, "test/street");
        RenderTest::Picture(s, "round", {-200, 300}, "test/round");
        RenderTest::Picture(s, "card", {-150, 300}, "test/red");
        RenderTest::Picture(s, "round again", {100, 300}, "test/round");
        RenderTest::Rect(s, "panel", {100, -300}, {300, 200}, {1, 1, 1, 1});
        RenderTest::Picture(s, "card again", {100, -300}, "test/red");
    });
    auto& rt = Runtime::Get();
    rt.screenWidth = 540;
    rt.screenHeight = 960;
    Target again(540, 960);
    again.Frame(true);
    again.Frame(true);
    // The street, the card and the round picture, each at one size: not the next street.
    EXPECT_EQ(again.painter->Sprites().Bytes(), std::size_t(540 * 960 + 100 * 50 + 100 * 80) * 4);

    Offscreen* once = Offscreen::For(540, 960);
    ASSERT_NE(once, nullptr);
    once->Draw(true);
    EXPECT_EQ(once->painter().Sprites().Bytes(), 0u) << "every texture went as it was drawn";
    std::vector<Uint32> shot(static_cast<const Uint32*>(once->surface()->pixels),
                             static_cast<const Uint32*>(once->surface()->pixels) + 540 * 960);
    auto [worst, n] = Compare(again.Pixels(), shot);
    EXPECT_EQ(n, 0) << "worst by " << worst;
}

// A full-screen backdrop fills a screen taller than the design with its edge rows; a
// screen wider than it shows the frame between bars: not the next room, and the banner
// inside the frame. The camera fits the picture's shape, whatever the screen's.
TEST_F(RenderTest, BackdropReachesATallScreensEdgesAndAWideOneShowsTheFrameBetweenBars) {
    WriteSvg("test/street", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920" viewBox="0 0 1080 1920">)"
                            R"(<rect width="1080" height="1920" fill="#ff0000"/><rect width="1080" height="300" fill="#00ff00"/>)"
                            R"(<rect y="1620" width="1080" height="300" fill="#0000ff"/></svg>)");
    BuildList::Register(0, "RenderScene", [](Scene& s) {
        GameObject& cam = s.Create("Camera");
        cam.AddComponent<Camera>()->orthographicSize = 960;
        cam.AddComponent<AspectFitCamera>();
        RenderTest::Picture(s, "street", {0, 0}, "test/street").extendToScreenEdges = true;
        RenderTest::Picture(s, "nextRoom", {1500, 0}, "test/street");
    });
    Runtime::Get().LoadNow(0);
    Runtime::Get().Frame(1.0 / 60);

    // A phone's 9:19.5, and a window whose picture is rasterized at a fractional height.
    for (auto [w, h] : {std::pair{1080, 2340}, {430, 980}}) {
        Offscreen* tall = Offscreen::For(w, h);
        ASSERT_NE(tall, nullptr);
        tall->Draw();
        Rgb top = Split(tall->Pixel(w / 2, 1)), bottom = Split(tall->Pixel(w / 2, h - 2));
        EXPECT_TRUE(Near(top, {0, 255, 0})) << w << "x" << h << " sky up to the top: " << Show(top);
        EXPECT_TRUE(Near(bottom, {0, 0, 255})) << w << "x" << h << " road down to the bottom: " << Show(bottom);
        EXPECT_TRUE(Near(Split(tall->Pixel(w / 2, h / 2)), {255, 0, 0})) << "the picture itself in the middle";
    }

    Banner::Show(Banner::Kind::Bottom, "");
    Offscreen* wide = Offscreen::For(1920, 1080);
    ASSERT_NE(wide, nullptr);
    wide->Draw();
    // The frame: 1080 units at 1080 / 1920 pixels each, centred: x 656 to 1264.
    const Rgb bars{18, 16, 20}, banner{226, 228, 233};
    EXPECT_TRUE(Near(Split(wide->Pixel(960, 540)), {255, 0, 0})) << "the frame's centre";
    EXPECT_TRUE(Near(Split(wide->Pixel(640, 540)), bars)) << "left of the frame";
    EXPECT_TRUE(Near(Split(wide->Pixel(1290, 540)), bars)) << "the next room does not show: "
                                                            << Show(Split(wide->Pixel(1290, 540)));
    EXPECT_TRUE(Near(Split(wide->Pixel(700, 1075)), banner)) << "the banner, inside the frame";
    EXPECT_TRUE(Near(Split(wide->Pixel(600, 1075)), bars)) << "the banner stops at the frame";
    EXPECT_TRUE(Near(Split(wide->Pixel(670, 1075)), {0, 0, 255})) << "a strip of road beside the 320-point banner";
}

TEST_F(RenderTest, ABrokenCacheFileIsRasterizedAgain) {
    Load(StreetScene);
    Offscreen::For(1080, 1920)->Draw();
    int damaged = 0;
    for (auto& f : fs::directory_iterator(dir_ / "cache/mewdrift/sprites")) {
        std::ofstream(f.path(), std::ios::trunc) << "MDpx garbage";
        ++damaged;
    }
    ASSERT_GT(damaged, 0);
    Offscreen* fresh = Offscreen::For(1080, 1921);  // a new renderer: nothing in memory
    fresh->Draw();
    EXPECT_TRUE(Near(At(*fresh, {-300, 400}), {255, 0, 0}, 8));
}

TEST_F(RenderTest, JapaneseCaptionDrawsGlyphsAlignedAndWrapped) {
    const std::string words = "迷子の子猫をさがして";
    Load([&](Scene& s) {
        Caption(s, {0, 600}, {800, 200}, words, 60, Text::Align::MiddleLeft);
        Caption(s, {0, -200}, {260, 600}, words, 60, Text::Align::UpperCenter);
    });
    Offscreen* o = Offscreen::For(1080, 1920);
    o->Draw();
    // One line, starting at the left edge of its box: ink in the left part, none far right.
    EXPECT_GT(Ink(*o, {-250, 600}, {300, 100}), 2000);
    EXPECT_EQ(Ink(*o, {350, 600}, {100, 200}), 0);
    // Ten characters of 60 units in a box 260 wide: several lines from the top down.
    EXPECT_GT(Ink(*o, {0, -200 + 250}, {260, 90}), 500);
    EXPECT_GT(Ink(*o, {0, -200 + 70}, {260, 90}), 500);
    EXPECT_EQ(Ink(*o, {0, -200 - 270}, {260, 50}), 0);
}

TEST(TextLayoutTest, BreaksWhereAReaderExpects) {
    // Every character is 10 wide, whatever its script.
    auto measure = [](const std::string& s) {
        int n = 0;
        for (unsigned char c : s) n += (c & 0xc0) != 0x80;
        return n * 10;
    };
    struct Case {
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"find the lost kitten", 100, {"find the", "lost", "kitten"}},
        {"find the lost kitten", 0, {"find the lost kitten"}},
        {"two\nlines", 1000, {"two", "lines"}},
        {"a\n\nb", 1000, {"a", "", "b"}},
        {"MEWDRIFT!", 50, {"MEWDRIFT!"}},
        {"ねこがいました。", 30, {"ねこが", "いまし", "た。"}},  // a stop never starts a line
        {"「ねこ」です", 30, {"「ね", "こ」で", "す"}},          // nor a bracket ends one
        {"ステージ1をクリア", 40, {"ステージ", "1をクリ", "ア"}},
    };
    for (const Case& c : cases) EXPECT_EQ(TextLayout::Break(c.text, c.width, measure), c.lines) << c.text;
}

TEST(SpriteFileCacheTest, RunCodingRoundTripsAndRejectsDamage) {
    std::vector<std::uint32_t> px;
    for (int i = 0; i < 5000; ++i) px.push_back(i < 3000 ? 0 : i % 7 < 3 ? 0xff102030u : 0x80000000u + i);
    auto words = SpriteFileCache::Encode(px.data(), px.size());
    EXPECT_LT(words.size(), px.size() / 2);
    std::vector<std::uint32_t> back(px.size());
    ASSERT_TRUE(SpriteFileCache::Decode(words.data(), words.size(), back.data(), back.size()));
    EXPECT_EQ(back, px);
    EXPECT_FALSE(SpriteFileCache::Decode(words.data(), words.size() - 1, back.data(), back.size()));
    std::vector<std::uint32_t> zero(words.size(), 0);
    EXPECT_FALSE(SpriteFileCache::Decode(zero.data(), zero.size(), back.data(), back.size()));
}

// A picture rasterized in bands (each a rasterization of its own) against the same picture
// whole: the same size, and the same pixels but along the odd slanted edge, where the
// rasterizer's fixed-point stepping from the top of the picture, or of the band, has
// drifted apart by under half a pixel. A band a row off differs by far more at every
// outline it crosses (dark ink on a light fill).
void ExpectSameAsWhole(const Pixels& banded, const Pixels& whole, const std::string& what) {
    ASSERT_EQ(banded.width, whole.width) << what;
    ASSERT_EQ(banded.height, whole.height) << what;
    auto [worst, n] = Compare(banded.argb, whole.argb);
    EXPECT_LE(worst, 112) << what << ": " << n << " pixels differ";
    EXPECT_LE(n, static_cast<int>(whole.argb.size() / 100)) << what << ": worst by " << worst;
}

Pixels Banded(const std::string& file, int width, int bands) {
    SvgRaster::Bands plan;
    Pixels out;
    if (!SvgRaster::Plan(file, width, bands, plan)) return out;
    out.width = plan.width;
    out.height = plan.height;
    out.argb.assign(static_cast<size_t>(plan.width) * plan.height, 0);
    std::string error;
    for (int b = 0; b < plan.count; ++b) EXPECT_TRUE(SvgRaster::RasterizeBand(plan, b, out.argb.data(), error)) << error;
    return out;
}

TEST(SvgBandsTest, BandsOfTheGamesPicturesMatchTheWholePicture) {
    struct Case {
        const char* picture;
        int width, bands;
    };
    const Case cases[] = {
        {"kit/bg/street_day", 540, 4},    {"kit/bg/street_day", 1080, 3}, {"kit/bg/street_evening", 333, 4},
        {"kit/bg/street_shops", 720, 2},  {"kit/cats/kuro_normal", 260, 4}, {"UI/kit/button", 235, 3},
    };
    for (const Case& c : cases) {
        const std::string file = std::string(MEWDRIFT_SOURCE_ASSETS) + "/" + c.picture + ".svg";
        const std::string what = std::string(c.picture) + " at " + std::to_string(c.width);
        Pixels whole;
        std::string error;
        ASSERT_TRUE(SvgRaster::Rasterize(file, c.width, whole, error)) << what << ": " << error;
        ExpectSameAsWhole(Banded(file, c.width, c.bands), whole, what);
    }
}

TEST(SvgBandsTest, APictureThatCannotBeCutExactlyIsLeftWhole) {
    const fs::path dir = fs::temp_directory_path() / ("mewdrift-bands-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    struct Case {
        const char* root;
        bool cut;
    };
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="400" viewBox="0 0 100 200">)", true},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200px" height='400px' viewBox="10,20,100,200">)", true},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="400" viewBox="0 0 100 100">)", false},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="400">)", false},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="50mm" height="100mm" viewBox="0 0 50 100">)", false},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="400" viewBox="0 0 100 200">)", false},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="400" viewBox="0 0 100 200" )"
         R"(preserveAspectRatio="xMinYMin slice">)", false},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="400" viewBox="0 0 100 200")", false},
    };
    int i = 0;
    for (const Case& c : cases) {
        const std::string file = (dir / ("p" + std::to_string(i++) + ".svg")).string();
        std::ofstream(file) << c.root
                            << R"(<rect x="10" y="30" width="70" height="150" fill="#d9794a" stroke="#3b2f2f" )"
                               R"(stroke-width="6"/><circle cx="50" cy="100" r="33" fill="#ffffff"/></svg>)";
        SvgRaster::Bands plan;
        EXPECT_EQ(SvgRaster::Plan(file, 150, 4, plan), c.cut) << c.root;
        if (!c.cut) continue;
        Pixels whole;
        std::string error;
        ASSERT_TRUE(SvgRaster::Rasterize(file, 150, whole, error)) << error;
        ExpectSameAsWhole(Banded(file, 150, 4), whole, c.root);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// The window cuts a full-screen picture into bands on its workers: what it shows, and
// what it keeps on disk under that picture's width, is the picture rasterized whole.
TEST_F(RenderTest, AStreetRasterizedInBandsIsTheWholeStreetAndCachedAtItsWidth) {
    fs::copy_file(fs::path(MEWDRIFT_SOURCE_ASSETS) / "kit/bg/street_day.svg", dir_ / "assets/test/street.svg");
    Load([](Scene& s) { RenderTest::Picture(s, "street", {0, 0}, "test/street"); });
    auto& rt = Runtime::Get();
    rt.screenWidth = 540;
    rt.screenHeight = 960;
    std::vector<Uint32> banded;
    {
        Target t(540, 960, true);
        t.Frame(true);
        EXPECT_FALSE(t.painter->Complete()) << "nothing in the cache yet";
        // The window's loop wakes for it (a frame missing a sprite shows it once done).
        EXPECT_TRUE(t.painter->Sprites().AwaitDone(60.0));
        t.painter->Sprites().Drain();
        t.Frame(true);
        ASSERT_TRUE(t.painter->Complete());
        EXPECT_FALSE(t.painter->Sprites().AwaitDone(60.0)) << "nothing left to wait for";
        banded = t.Pixels();
    }
    const std::string file = (dir_ / "assets/test/street.svg").string();
    Pixels whole, cached;
    std::string error;
    ASSERT_TRUE(SvgRaster::Rasterize(file, 540, whole, error)) << error;
    const std::uint64_t hash = SpriteFileCache::ContentHash(file);
    ASSERT_TRUE(fs::exists(SpriteFileCache::FileFor(hash, 540)));
    EXPECT_FALSE(fs::exists(SpriteFileCache::FileFor(hash, 1080)));
    ASSERT_TRUE(SvgRaster::Load(file, hash, 540, cached, error)) << error;
    ExpectSameAsWhole(cached, whole, "the cached street");

    // Drawn at once from a whole rasterization (an empty cache, a screenshot's renderer).
    fs::remove_all(dir_ / "cache");
    Target at(540, 960, false);
    at.Frame(true);
    auto [worst, n] = Compare(banded, at.Pixels());
    EXPECT_LE(worst, 112) << n << " pixels differ";
    EXPECT_LE(n, 540 * 960 / 100) << "worst by " << worst;
}

TEST(SpriteTexturesTest, RasterWidthIsExactUnscaledAndNeverSmallerThanShown) {
    struct Case {
        float natural, shown, unit;
        bool exact;
        int want;  // 0: anything within one step (9 %) above shown
    };
    const Case cases[] = {
        {260, 260, 1, false, 260}, {260, 130, 0.5f, false, 130}, {260, 144.4f, 0.5556f, false, 144},
        {260, 250, 1, true, 250},  {260, 273, 1, false, 0},       {260, 40, 1, false, 0},
    };
    for (const Case& c : cases) {
        int w = SpriteTextures::RasterWidth(c.natural, c.shown, c.unit, c.exact);
        if (c.want)
            EXPECT_EQ(w, c.want) << c.shown;
        else {
            EXPECT_GE(w, c.shown) << c.shown;
            EXPECT_LE(w, c.shown * 1.091f + 1) << c.shown;
        }
    }
}

TEST(PointerInputTest, MouseAndFirstFingerBecomeOnePointerFromBottomLeft) {
    PointerInput in;
    in.SetView(1080, 1920, 2, 2);  // a high-DPI window of 540 x 960 points
    SDL_Event e{};
    auto mouse = [&](Uint32 type, int x, int y, Uint32 which = 0) {
        e = {};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT, e.button.which = which;
        }
        return in.Translate(e);
    };
    auto finger = [&](Uint32 type, float x, float y, SDL_FingerID id) {
        e = {};
        e.type = type;
        e.tfinger.x = x, e.tfinger.y = y, e.tfinger.fingerId = id;
        return in.Translate(e);
    };
    auto press = mouse(SDL_MOUSEBUTTONDOWN, 100, 900);
    ASSERT_TRUE(press);
    EXPECT_EQ(press->kind, PointerEvent::Press);
    EXPECT_EQ(press->screen, (Vec2{200, 120}));
    EXPECT_EQ(mouse(SDL_MOUSEMOTION, 110, 890)->kind, PointerEvent::Move);
    EXPECT_EQ(mouse(SDL_MOUSEBUTTONUP, 110, 890)->kind, PointerEvent::Release);
    EXPECT_EQ(mouse(SDL_MOUSEMOTION, 5, 5)->kind, PointerEvent::Move);  // the marker follows the mouse

    auto touch = finger(SDL_FINGERDOWN, 0.5f, 0.25f, 7);
    ASSERT_TRUE(touch);
    EXPECT_EQ(touch->screen, (Vec2{540, 1440}));
    EXPECT_FALSE(mouse(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID));  // SDL's copy of the touch
    EXPECT_FALSE(finger(SDL_FINGERDOWN, 0.1f, 0.1f, 8));                    // a second finger
    EXPECT_FALSE(finger(SDL_FINGERUP, 0.1f, 0.1f, 8));
    EXPECT_EQ(finger(SDL_FINGERMOTION, 0.5f, 0.5f, 7)->screen, (Vec2{540, 960}));
    EXPECT_EQ(in.Cancel()->kind, PointerEvent::Release);  // focus lost mid-touch
    EXPECT_FALSE(finger(SDL_FINGERUP, 0.5f, 0.5f, 7));
}

TEST(AdvertOverlayTest, SkippableAfterFiveSecondsFinishedWhenItRunsOut) {
    struct Case {
        double tapAt;  // seconds into the advert; a tap on the skip button
        Ads::Result want;
    };
    for (Case c : {Case{3.0, Ads::Result::Finished}, Case{5.5, Ads::Result::Skipped}}) {
        Runtime::Get().Reset();
        AdvertOverlay ad;
        std::optional<Ads::Result> got;
        ad.Start("rewardedVideo", [&](Ads::Result r) { got = r; });
        const int w = 540, h = 960;
        SDL_FRect b = ad.SkipButton(w, h);
        Vec2 skip{b.x + b.w / 2, h - (b.y + b.h / 2)};
        for (double t = 0; t < AdvertOverlay::kLength + 0.5 && ad.Active(); t += 0.1) {
            ad.Update(0.1);
            if (std::abs(t - c.tapAt) < 0.05) {
                ad.Pointer({PointerEvent::Press, skip}, w, h);
                ad.Pointer({PointerEvent::Release, skip}, w, h);
            }
        }
        EXPECT_FALSE(ad.Active());
        EXPECT_FALSE(got) << "the result comes on the next frame";
        Runtime::Get().Frame(1.0 / 60);
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, c.want) << c.tapAt;
    }
}

// Sets environment variables for one scope (null: unset) and puts the old values back.
class Env {
public:
    Env(std::initializer_list<std::pair<const char*, const char*>> vars) {
        for (auto [name, value] : vars) {
            const char* old = std::getenv(name);
            saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        }
    }
    ~Env() {
        for (auto& [name, old] : saved_)
            if (old)
                setenv(name.c_str(), old->c_str(), 1);
            else
                unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(RunWindowTest, NoDisplaySaysSoInOneLineAndReturnsOne) {
    struct Case {
        const char* videoDriver;
        const char* display;
        const char* why;
    };
    const Case cases[] = {
        {"no-such-driver", nullptr, "no-such-driver"},
        {nullptr, nullptr, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        // Named but not there: not SDL's offscreen driver, a window nobody sees.
        {nullptr, ":987", "cannot open the display \":987\" (DISPLAY)"},
    };
    for (const Case& c : cases) {
        Env env{{"SDL_VIDEODRIVER", c.videoDriver}, {"DISPLAY", c.display}, {"WAYLAND_DISPLAY", nullptr}};
        testing::internal::CaptureStderr();
        int rc = Render::RunWindow({});
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(rc, 1);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(err.rfind("mewdrift: no display available", 0), 0u) << err;
        EXPECT_NE(err.find(c.why), std::string::npos) << err;
        EXPECT_NE(err.find("mewdrift play SCRIPT, mewdrift shots DIR"), std::string::npos) << err;
    }
}

// SDL's offscreen video driver stands in for a display: the whole window path runs.
TEST(RunWindowTest, WindowWithoutSoundRunsQuitsCleanlyAndKeepsTheStore) {
    fs::path dir = fs::temp_directory_path() / ("mewdrift-window-" + std::to_string(::getpid()));
    fs::create_directories(dir / "data");
    Env env{{"SDL_VIDEODRIVER", "offscreen"},
            {"SDL_AUDIODRIVER", "no-such-driver"},
            {"XDG_CACHE_HOME", (dir / "cache").c_str()}};
    Paths::SetDataDir((dir / "data").string());
    std::ofstream(dir / "data/prefs") << "broken";  // a damaged store does not stop the game
    testing::internal::CaptureStderr();
    Render::WindowOptions o;
    o.frames = 30;
    int rc = Render::RunWindow(o);
    std::string err = testing::internal::GetCapturedStderr();
    Paths::SetDataDir("");
    EXPECT_EQ(rc, 0) << err;
    EXPECT_FALSE(Game::Running()) << "closing the window quits the game";
    // Sound is opened in the background; 30 frames leave it time to find there is none.
    size_t first = err.find("no audio device");
    EXPECT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find("no audio device", first + 1), std::string::npos) << "said once: " << err;
    EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << "the sound library's own lines stay quiet: " << err;
    Runtime::Get().Reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
}

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Trace::SetSink(nullptr);
        Trace::Clear();
    }
    static int Warnings() {
        int n = 0;
        for (auto& l : Trace::Lines()) n += l.find("log warning \"no audio device") != std::string::npos;
        return n;
    }
};

TEST_F(MixerTest, NoAudioDeviceRunsSilentlyAndSaysSoOnce) {
    bool before = MixerDevice::Warned();  // once a run: another test may have heard it
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(MixerDevice::Open(), nullptr);
    EXPECT_EQ(MixerDevice::Open(), nullptr);
    // The window's way: the device opens on the worker, plays wait for it, then nothing plays.
    auto d = MixerDevice::OpenInBackground();
    ASSERT_NE(d, nullptr);
    d->Play(1, *SoundBank::MusicClip(), true, 1, false);
    d->WaitOpen();
    d->Poll();
    EXPECT_FALSE(d->Audible());
    EXPECT_FALSE(d->IsPlaying(1));
    d->Play(0, *SoundBank::EffectClip(2), false, 1, false);
    d->SetMasterDb("SoundEffectVolume", -6);
    d->Poll();
    EXPECT_FALSE(d->IsPlaying(0));
    d->Close();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(Warnings(), before ? 0 : 1);
    EXPECT_TRUE(MixerDevice::Warned());
}

TEST_F(MixerTest, PlaysBeforeTheDeviceIsOpenStartOnceItIs) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto d = MixerDevice::OpenInBackground();
    d->Play(0, *SoundBank::EffectClip(3), false, 1, false);
    EXPECT_TRUE(d->IsPlaying(0));  // waiting for the device counts as playing
    d->WaitOpen();
    d->Poll();
    EXPECT_TRUE(d->Audible());
    EXPECT_EQ(Mix_Playing(-1), 1);
    d->Close();
    EXPECT_FALSE(d->IsPlaying(0));
}

TEST_F(MixerTest, OneSoundPerChannelMutedKeepsPlayingMusicArrivesLate) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto d = MixerDevice::Open();
    ASSERT_NE(d, nullptr) << "the dummy audio driver opens";
    AudioClip* a = SoundBank::EffectClip(3);
    AudioClip* b = SoundBank::EffectClip(4);
    d->Play(0, *a, false, 1, false);
    EXPECT_TRUE(d->IsPlaying(0));
    d->Play(0, *b, false, 1, false);  // cuts the first
    EXPECT_EQ(Mix_Playing(-1), 1);
    d->SetMute(0, true, 1);
    EXPECT_TRUE(d->IsPlaying(0));
    d->Stop(0);
    EXPECT_FALSE(d->IsPlaying(0));

    d->Play(1, *SoundBank::MusicClip(), true, 1, false);
    EXPECT_TRUE(d->IsPlaying(1));  // waiting for the worker counts as playing
    for (int i = 0; i < 500 && Mix_Playing(-1) == 0; ++i) {
        SDL_Delay(10);
        d->Poll();
    }
    EXPECT_EQ(Mix_Playing(-1), 1);
    d->SetMasterDb("MusicVolume", -96);
    EXPECT_TRUE(d->IsPlaying(1));
    d->Close();
    EXPECT_FALSE(d->IsPlaying(1));
}

}  // namespace
