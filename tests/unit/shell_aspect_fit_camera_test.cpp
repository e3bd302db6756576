// The camera keeps the 9:16 design whole on any screen shape: the width on narrower
// screens, the height (with bars beside the frame) on wider ones.
#include "engine_fixture.h"
#include "platform/camera.h"
#include "shell/aspect_fit_camera.h"

namespace {
class AspectFitCameraTest : public EngineTest {
protected:
    void TearDown() override {
        SetScreen(1080, 1920);
        EngineTest::TearDown();
    }
    static void SetScreen(int w, int h) {
        Runtime::Get().screenWidth = w;
        Runtime::Get().screenHeight = h;
    }
    // A scene whose camera was authored with this orthographic size; runs its Start.
    Camera* Load(float authoredSize) {
        BuildList::Register(50, "Fit", [this, authoredSize](Scene& s) {
            GameObject& o = s.Create("Main Camera");
            camera = o.AddComponent<Camera>();
            camera->orthographicSize = authoredSize;
            o.AddComponent<AspectFitCamera>()->targetCamera = camera;
        });
        Runtime::Get().LoadNow(50);
        Frames(1);
        return camera;
    }
    Camera* camera = nullptr;
};

TEST_F(AspectFitCameraTest, FitsTheAuthoredWidthToTheScreenShape) {
    struct Case {
        int w, h;
        float authored, expected;
    } cases[] = {
        {900, 1950, 5, 6.09375f},   // 9:19.5: more is seen above and below
        {1200, 1600, 5, 5},         // 3:4: the design height, with bars beside
        {1080, 1920, 960, 960},     // the design shape itself
        {1920, 1080, 5, 5},         // landscape: the design height too
        {1080, 2520, 960, 1260},    // 9:21
    };
    for (const Case& c : cases) {
        SetScreen(c.w, c.h);
        EXPECT_NEAR(Load(c.authored)->orthographicSize, c.expected, 1e-3) << c.w << "x" << c.h;
    }
}

TEST_F(AspectFitCameraTest, RefitsWhenTheScreenChangesShape) {
    Camera* cam = Load(960);
    SetScreen(900, 1950);
    Frames(1);
    EXPECT_NEAR(cam->orthographicSize, 1170, 0.1);
    // Back to the design shape: back to the authored size, not a size fitted twice.
    SetScreen(1080, 1920);
    Frames(1);
    EXPECT_NEAR(cam->orthographicSize, 960, 0.1);
}

// A scene loaded in one shape and then turned into the other: the fit follows the screen,
// not the shape the scene was loaded in.
TEST_F(AspectFitCameraTest, FollowsTurnsBetweenPortraitAndLandscape) {
    SetScreen(1600, 900);
    Camera* cam = Load(960);
    EXPECT_NEAR(cam->orthographicSize, 960, 0.1);
    EXPECT_NEAR(cam->VisibleHalfExtents().x, 540, 0.1) << "the frame, not the whole wide screen";
    SetScreen(900, 2000);
    Frames(1);
    EXPECT_NEAR(cam->orthographicSize, 540.0f * 2000 / 900, 0.1);
    EXPECT_NEAR(cam->VisibleHalfExtents().x, 540, 0.1);
    SetScreen(1600, 900);
    Frames(1);
    EXPECT_NEAR(cam->orthographicSize, 960, 0.1);
}

// A press on the frame's edge lands on the edge of the design in any shape, on the very
// frame the screen changed; a press on the bars beside the frame hits nothing.
TEST_F(AspectFitCameraTest, PressesMapThroughTheFitOnTheFrameTheScreenChanges) {
    Camera* cam = Load(960);
    struct Case {
        int w, h;
        Vec2 screen, world;
    } cases[] = {
        {1080, 2340, {0, 1170}, {-540, 0}},    // tall: the left edge, halfway up
        {1080, 2340, {540, 2340}, {0, 1170}},  // and the top, above the design frame
        {1920, 1080, {656.25f, 540}, {-540, 0}},  // wide: the frame starts after the bar
        {1920, 1080, {1263.75f, 0}, {540, -960}},
    };
    for (const Case& c : cases) {
        SetScreen(c.w, c.h);
        Runtime::Get().NoteScreenSize();  // what the next frame does before the pointer pass
        Vec2 got = cam->ScreenToWorldPoint(Vec3(c.screen)).xy();
        EXPECT_NEAR(got.x, c.world.x, 0.5) << c.w << "x" << c.h;
        EXPECT_NEAR(got.y, c.world.y, 0.5) << c.w << "x" << c.h;
        EXPECT_TRUE(cam->InFrame(c.world));
    }
    SetScreen(1920, 1080);
    Runtime::Get().NoteScreenSize();
    EXPECT_FALSE(cam->InFrame(cam->ScreenToWorldPoint(Vec3(Vec2{300, 540})).xy())) << "the left bar";
    EXPECT_FALSE(cam->InFrame(cam->ScreenToWorldPoint(Vec3(Vec2{1650, 540})).xy())) << "the right bar";
    Rect frame = cam->FrameOnScreen();
    EXPECT_NEAR(frame.x, 656.25, 0.5);
    EXPECT_NEAR(frame.w, 607.5, 0.5);
}
}  // namespace
