// The game on every screen shape: a phone's 9:16 and 9:19.5, a tablet's 3:4 and a wide
// desktop window. Every button a player could press is on screen and clear of the
// banners (unless an open menu's panel lies over it); every caption fits its button; the
// pictures of these scenes can be written for the README (MEWDRIFT_SHOTS_DIR).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "framework/finish_managr.h"
#include "platform/render.h"
#include "platform/services/banner.h"
#include "platform/ui.h"
#include "platform/window/offscreen.h"
#include "results_game.h"
#include "scenes/kit.h"

namespace {
struct Shape {
    const char* name;
    int width, height;  // pixels: the window's default width, or a phone's half resolution
};
const Shape kShapes[] = {
    {"9x16", 540, 960},
    {"9x19.5", 540, 1170},
    {"3x4", 720, 960},
    {"16x9", 960, 540},
};

std::string PathOf(const GameObject* o) {
    std::string p = o->name;
    for (const GameObject* up = o->Parent(); up; up = up->Parent()) p = up->name + "/" + p;
    return p;
}

bool TakesPointer(const GameObject& o) {
    for (auto& c : o.Components())
        if (c->enabled && c->TakesPointer()) return true;
    return false;
}

// What a finger could press: active buttons and draggable items.
std::vector<GameObject*> Pressables() {
    std::vector<GameObject*> out;
    for (GameObject* o : Runtime::Get().DrawOrder()) {
        auto* b = o->GetComponent<Button>();
        if ((b && b->enabled && b->interactable) || TakesPointer(*o)) out.push_back(o);
    }
    return out;
}

Rect WorldRect(const GameObject& o) {
    Vec3 c = o.WorldPosition(), s = o.WorldScale();
    float w = std::abs(o.size.x * s.x), h = std::abs(o.size.y * s.y);
    return {c.x - w / 2, c.y - h / 2, w, h};
}

Rect ScreenRect(const Rect& world) {
    Camera* cam = Camera::main();
    Vec3 a = cam->WorldToScreenPoint(Vec3(Vec2{world.x, world.y}));
    Vec3 b = cam->WorldToScreenPoint(Vec3(Vec2{world.x + world.w, world.y + world.h}));
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// Whether a blocking panel drawn above o lies over the point (o is beneath an open menu).
bool UnderACover(const GameObject& o, Vec2 p) {
    bool above = false;
    for (GameObject* x : Runtime::Get().DrawOrder()) {
        if (x == &o) {
            above = true;
            continue;
        }
        auto* img = above ? x->GetComponent<Image>() : nullptr;
        if (!img || !img->enabled || !img->raycastTarget || x->GetComponent<Button>()) continue;
        Rect r = WorldRect(*x);
        if (p.x >= r.x && p.x <= r.x + r.w && (img->extendToScreenEdges || (p.y >= r.y && p.y <= r.y + r.h)))
            return true;
    }
    return false;
}

// Everything wrong with the pressables of what is loaded now, one line each.
std::string Unreachable() {
    std::ostringstream out;
    Camera* cam = Camera::main();
    Vec2 half = cam->VisibleHalfExtents();
    Vec3 c = cam->gameObject ? cam->gameObject->WorldPosition() : Vec3();
    auto banners = Banner::OnScreen(cam->FrameOnScreen());
    for (GameObject* o : Pressables()) {
        Rect r = WorldRect(*o);
        if (r.w <= 0 || r.h <= 0) continue;
        // Wholly beside the frame: another room, or waiting off stage.
        if (r.x >= c.x + half.x || r.x + r.w <= c.x - half.x) continue;
        Vec2 centre = TapPoint(*o);
        if (UnderACover(*o, centre)) continue;  // beneath an open menu's panel: not for pressing now
        // Another pressable over it is the street's own design (stage 12's dog sits on the
        // fish); nothing at all means the press falls beside the frame.
        if (!Runtime::Get().HitTest(centre)) {
            out << PathOf(o) << " cannot be pressed: its centre is off the frame\n";
            continue;
        }
        const float slack = 0.5f;
        if (r.x < c.x - half.x - slack || r.x + r.w > c.x + half.x + slack || r.y < c.y - half.y - slack ||
            r.y + r.h > c.y + half.y + slack)
            out << PathOf(o) << " is partly off screen\n";
        for (const Banner::Placed& b : banners)
            if (ScreenRect(r).Overlaps(b.rect))
                out << PathOf(o) << " is under the " << (b.kind == Banner::Kind::Large ? "large" : "bottom")
                    << " banner\n";
    }
    return out.str();
}

class WindowShapesTest : public GameTest {
protected:
    void TearDown() override {
        Runtime::Get().screenWidth = 1080;
        Runtime::Get().screenHeight = 1920;
        GameTest::TearDown();
    }
    void Screen(const Shape& s) {
        Runtime::Get().screenWidth = s.width;
        Runtime::Get().screenHeight = s.height;
        Runtime::Get().NoteScreenSize();
    }
    // The result scene of `stage` after a clear or a failure, as the stage leaves it, with
    // its first `unlocked` hints read before.
    void Result(int stage, bool clear, int unlocked = 0) {
        Banner::Hide(Banner::Kind::Bottom);
        Prefs::SetInt("STAGE", stage);
        for (int k = 0; k < 3; ++k)
            Prefs::SetInt("Stage" + std::to_string(stage + 2) + "Hinto" + std::to_string(k), k < unlocked ? 1 : 0);
        Prefs::SetInt("UnicountScene", 0);  // no video advert over the scene this time
        if (clear)
            FinishManagr::gameClear = true;
        else
            FinishManagr::gameFailed3 = true;
        Load("EndScene");
        Wait(1);  // the buttons' pop-in is over
    }
    // A first start on an empty save folder.
    void FreshBoot(const std::string& lang, const std::vector<std::pair<std::string, int>>& prefs) {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        std::filesystem::create_directories(dir, ec);
        Boot(lang, prefs);
    }
    void Check(const std::string& state) {
        std::string problems = Unreachable();
        EXPECT_EQ(problems, "") << state;
    }
};

TEST_F(WindowShapesTest, EveryButtonOfEveryScreenCanBePressedOnEveryShape) {
    for (const Shape& shape : kShapes) {
        for (const char* lang : {"en", "ja"}) {
            SCOPED_TRACE(std::string(shape.name) + " " + lang);
            FreshBoot(lang, {{"STAGESUM", 30}, {"STAGE", 1}, {"CHUTO", 1}, {"CHUTO2", 1}});
            Screen(shape);
            Wait(1);
            Check("title");
            Load("StageSelectScene");
            Wait(1);
            Check("stage select");
            Tap("@OnTapSettings");
            Check("stage select, settings open");
            for (int index : BuildList::Indices()) {
                std::string name = BuildList::NameOf(index);
                if (name.rfind("Stage", 0) != 0 || name == "StageSelectScene") continue;
                Load(index);
                Wait(0.5);
                Check(name);
                Tap("@OnPose");
                Check(name + ", pause menu open");
                Tap("@OffPose");
                Tap("@OnHintoMenu");
                Check(name + ", hint menu open");
            }
            // One hint, two and three; after a clear and after a failure.
            // One hint, two and three, each entry in each of its looks (locked and next in
            // line, read); after a clear and after a failure.
            for (int stage : {1, 7, 11, 20})
                for (int unlocked = 0; unlocked <= 3; ++unlocked)
                    for (bool clear : {true, false}) {
                        std::string state = "EndScene of stage " + std::to_string(stage) +
                                            (clear ? " cleared, " : " failed, ") + std::to_string(unlocked) +
                                            " hints read";
                        Result(stage, clear, unlocked);
                        Check(state);
                        Tap("@OnHintoMenu");
                        Check(state + ", hint menu open");
                        Tap("@OnHinto(0)");  // the advert answers at once: the first hint opens
                        Wait(0.1);
                        Check(state + ", first hint open");
                    }
            // The endings and their clear scenes, the stage banner still up after the all-clear.
            Banner::Hide(Banner::Kind::Large);
            for (int index : {35, 36, 37, 38}) {
                if (std::string(lang) != "en") break;  // the same buttons in both languages
                Banner::Show(Banner::Kind::Bottom, "");
                Load(index);
                Wait(index == 35 || index == 37 ? 17 : 1);  // the endings' way on shows when they end
                Check(BuildList::NameOf(index));
            }
            Game::Kill();
            Runtime::Get().Reset();
        }
    }
}

// Captions drawn as the painter draws them: within the button, clear of its rounded ends.
std::string CaptionsOverflowing(Offscreen& shot) {
    std::ostringstream out;
    Painter& p = shot.painter();
    for (GameObject* o : Runtime::Get().DrawOrder()) {
        auto* t = o->GetComponent<Text>();
        GameObject* button = o->GetComponent<Button>() ? o : o->Parent();
        if (!t || !t->enabled || t->text.empty() || !button || !button->GetComponent<Button>()) continue;
        auto placed = p.PlaceText(*o, *t);
        if (!placed) continue;
        Rect b = ScreenRect(WorldRect(*button));
        float unit = b.w / std::abs(button->size.x * button->WorldScale().x);
        float margin = Kit::CaptionMargin(button->size) * unit - 1;
        // SDL's top-left rectangle of the text against the button's, y up.
        float left = placed->rect.x, right = left + placed->rect.w;
        float top = Runtime::Get().screenHeight - placed->rect.y, bottom = top - placed->rect.h;
        if (left < b.x + margin || right > b.x + b.w - margin || bottom < b.y - 1 || top > b.y + b.h + 1)
            out << PathOf(o) << " \"" << t->text << "\" does not fit " << PathOf(button) << "\n";
        // Nor is a one-line caption broken over two to fit.
        int lines = 1 + static_cast<int>(std::count(t->text.begin(), t->text.end(), '\n'));
        if (placed->rect.h > 1.6f * placed->pixelSize * lines)
            out << PathOf(o) << " \"" << t->text << "\" is wrapped on " << PathOf(button) << "\n";
    }
    return out.str();
}

TEST_F(WindowShapesTest, ScenesOnEveryShapeAsPicturesWithEveryCaptionInItsButton) {
    const char* dirEnv = std::getenv("MEWDRIFT_SHOTS_DIR");
    std::filesystem::path dir = dirEnv && *dirEnv ? dirEnv : this->dir + "/shots";
    for (const Shape& shape : kShapes) {
        for (const char* lang : {"en", "ja"}) {
            std::string tag = std::string(shape.name) + "-" + lang;
            SCOPED_TRACE(tag);
            FreshBoot(lang, {{"STAGESUM", 30}, {"STAGE", 6}, {"CHUTO", 1}, {"CHUTO2", 1}});
            Screen(shape);
            auto picture = [&](const std::string& what) {
                Offscreen* shot = Offscreen::For(shape.width, shape.height);
                ASSERT_NE(shot, nullptr);
                shot->Draw();
                EXPECT_EQ(CaptionsOverflowing(*shot), "") << what;
                std::string problems = Unreachable();
                EXPECT_EQ(problems, "") << what;
                // Pictures for the README: every shape in English, the phone's in Japanese too.
                if (std::string(lang) == "en" || std::string(shape.name) == "9x16") {
                    EXPECT_TRUE(shot->SavePng((dir / ("window-" + tag + "-" + what + ".png")).string()));
                }
            };
            Wait(1);
            picture("title");
            Load("StageSelectScene");
            Wait(1);
            picture("select");
            Load("Stage6");  // the stage with START near the item box
            Wait(1);
            picture("stage6");
            Tap("@OnPose");
            picture("stage6-pause");
            Tap("@OffPose");
            Result(11, false, 2);  // a three-hint stage, the third next in line
            Tap("@OnHintoMenu");
            picture("result-hints");
            Tap("@OffHintoMenu");
            Result(11, true);
            picture("result-clear");
            {
                // The heading stays clear of the success circle, even at its largest (1.05).
                GameObject* heading = Find("resolteText");
                GameObject* circle = Find("circle");
                ASSERT_TRUE(heading && circle);
                auto placed = Offscreen::For(shape.width, shape.height)
                                  ->painter()
                                  .PlaceText(*heading, *heading->GetComponent<Text>());
                ASSERT_TRUE(placed);
                float headingBottom = shape.height - (placed->rect.y + placed->rect.h);
                Vec3 c = circle->WorldPosition();
                float circleTop = Camera::main()->WorldToScreenPoint({c.x, c.y + circle->size.y * 1.05f / 2, 0}).y;
                EXPECT_GT(headingBottom, circleTop) << "\"" << heading->GetComponent<Text>()->text << "\"";
            }
            Game::Kill();
            Runtime::Get().Reset();
        }
    }
}
}  // namespace
