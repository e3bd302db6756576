// The sliding panel, the typewriter text and the touch marker.
#include "shell/sound_bank.h"
#include "engine_fixture.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "shell/mouse.h"
#include "shell/on_move.h"
#include "shell/type_writer.h"

namespace {
// Runs shell widgets inside a small scene and checks what they show as frames pass. Each test
// hands Load a builder, which adds the components and sets their fields; the test then moves time
// on with Seconds or Frames and reads positions, text, sound or colour back. Load leaves one frame
// already run, so timings counted from the load start at 1/60 s.
class WidgetsTest : public EngineTest {
protected:
    // One object built by the test, in a scene of its own.
    GameObject& Load(std::function<void(GameObject&)> build) {
        // The builder runs when scene 50 loads, not here. It is done by the time Load returns, so
        // locals a test captures by reference are filled in.
        BuildList::Register(50, "Widgets", [this, build](Scene& s) {
            object = &s.Create("Widget");
            build(*object);
        });
        Runtime::Get().LoadNow(50);
        Frames(1);
        return *object;
    }
    // Adding 0.5 rounds to the nearest frame: 0.45 s less the first frame is 26 frames, which a
    // cast alone could cut to 25 if the product came out just under.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    GameObject* object = nullptr;
};

TEST_F(WidgetsTest, MoveOutThenBackOnSuccessiveTaps) {
    GameObject& o = Load([](GameObject& g) { g.AddComponent<OnMove>(); });
    auto* move = o.GetComponent<OnMove>();
    move->MoveRight();
    EXPECT_TRUE(Traced("sfx 0"));
    Seconds(1.1);
    EXPECT_NEAR(o.localPosition.x, 200, 0.01);
    move->MoveRight();
    Seconds(1.1);
    EXPECT_NEAR(o.localPosition.x, 0, 0.01);
    // The two taps to the right cancelled out, so this one counts as a first tap again and goes
    // out, to -200.
    move->MoveLeft();
    Seconds(1.1);
    EXPECT_NEAR(o.localPosition.x, -200, 0.01);
}

TEST_F(WidgetsTest, ATapDuringAMoveTurnsBackFromWhereItStands) {
    GameObject& o = Load([](GameObject& g) { g.AddComponent<OnMove>(); });
    auto* move = o.GetComponent<OnMove>();
    move->MoveRight();
    Seconds(0.5);
    float midway = o.localPosition.x;
    ASSERT_GT(midway, 0);
    ASSERT_LT(midway, 200);
    move->MoveRight();
    Seconds(1.1);
    // The way back is a full 200 from the turning point, not a return to the start: turned at 120,
    // it ends at -80.
    EXPECT_NEAR(o.localPosition.x, midway - 200, 0.01);
}

TEST_F(WidgetsTest, TypesOneCharacterPerSpanAfterTheDelay) {
    Text* text = nullptr;
    Load([&text](GameObject& g) {
        text = g.AddComponent<Text>();
        text->text = "ね🐈a";  // the cat lies outside the basic plane: two steps
        auto* tw = g.AddComponent<TypeWriter>();
        tw->text = text;
        tw->delay = 0.5f;
        tw->span = 0.25f;
    });
    EXPECT_EQ(text->text, "");
    struct Step {
        double at;
        const char* shown;
    } steps[] = {{0.45, ""}, {0.55, "ね"}, {0.8, "ね"}, {1.05, "ね🐈"}, {1.3, "ね🐈a"}, {3.0, "ね🐈a"}};
    double now = 1.0 / 60;
    // With a 0.5 s delay and a 0.25 s span, steps fall near 0.5, 0.75, 1.0 and 1.25 s. The one at
    // 0.75 is half the cat and shows nothing, hence the same text at 0.8.
    for (const Step& s : steps) {
        Seconds(s.at - now);
        now = s.at;
        EXPECT_EQ(text->text, s.shown) << "at " << s.at << " s";
    }
}

TEST_F(WidgetsTest, TypesOnlyOnceInTheObjectsLife) {
    Text* text = nullptr;
    TypeWriter* tw = nullptr;
    Load([&](GameObject& g) {
        text = g.AddComponent<Text>();
        text->text = "ab";
        tw = g.AddComponent<TypeWriter>();
        tw->text = text;
        tw->playOnAwake = false;
    });
    Seconds(2);
    EXPECT_EQ(text->text, "");
    tw->StartTyping(0, 0.1f);
    Seconds(1);
    EXPECT_EQ(text->text, "ab");
    // Emptied by hand, since text left at "ab" would look the same whether or not the second call
    // typed.
    text->text.clear();
    tw->StartTyping(0, 0.1f);
    Seconds(1);
    EXPECT_EQ(text->text, "");
}
TEST_F(WidgetsTest, TicksWithEveryCharacterUnlessMuted) {
    for (bool mute : {false, true}) {
        AudioSource* aud = nullptr;
        Load([&](GameObject& g) {
            aud = g.AddComponent<AudioSource>();
            aud->clip = SoundBank::TypingClip();
            auto* text = g.AddComponent<Text>();
            text->text = "ab";
            auto* tw = g.AddComponent<TypeWriter>();
            tw->text = text;
            tw->mute = mute;
            tw->delay = 0.1f;
            tw->span = 0.5f;
        });
        EXPECT_FALSE(aud->isPlaying());
        Seconds(0.1);  // the first character, and its tick (which lasts 0.05 s)
        EXPECT_EQ(aud->isPlaying(), !mute) << "mute " << mute;
        // Frames so far: 1 + 6 + 12 = 19, about 0.32 s. The first tick is over and the second
        // character is not due until 0.6 s.
        Seconds(0.2);
        EXPECT_FALSE(aud->isPlaying());
        Seconds(0.3);  // the second
        EXPECT_EQ(aud->isPlaying(), !mute) << "mute " << mute;
    }
}
TEST_F(WidgetsTest, TheTouchMarkerFollowsTheFingerAndHidesWhenItLifts) {
    Image* marker = nullptr;
    Load([&](GameObject& g) {
        auto* m = g.AddComponent<Mouse>();
        GameObject& pic = g.GetScene()->Create("Mouse_Image", &g);
        marker = pic.AddComponent<Image>();
        m->Mouse_Image = marker;
        m->canvasRect = &g;
    });
    EXPECT_FLOAT_EQ(marker->color.a, 0);
    // Pointer events count from a corner of the screen, the marker's local position from the
    // middle, so half the screen is added.
    auto screen = [](Vec2 p) {
        return Vec2{p.x + Runtime::Get().screenWidth / 2.0f, p.y + Runtime::Get().screenHeight / 2.0f};
    };
    Runtime::Get().QueuePointer({PointerEvent::Press, screen({100, -200})});
    Frames(1);
    EXPECT_FLOAT_EQ(marker->color.a, 1);
    EXPECT_NEAR(marker->gameObject->localPosition.x, 100, 0.5);
    EXPECT_NEAR(marker->gameObject->localPosition.y, -200, 0.5);
    Runtime::Get().QueuePointer({PointerEvent::Move, screen({-50, 300})});
    Frames(1);
    EXPECT_FLOAT_EQ(marker->color.a, 1);
    EXPECT_NEAR(marker->gameObject->localPosition.x, -50, 0.5);
    EXPECT_NEAR(marker->gameObject->localPosition.y, 300, 0.5);
    Runtime::Get().QueuePointer({PointerEvent::Release, screen({-50, 300})});
    Frames(1);
    EXPECT_FLOAT_EQ(marker->color.a, 0);
    // No touch: the marker keeps its last colour.
    Frames(5);
    EXPECT_FLOAT_EQ(marker->color.a, 0);
}
}  // namespace
