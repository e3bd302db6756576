// The camera keeps the authored 9:16 width on any screen shape.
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
        {1200, 1600, 5, 3.75f},     // 3:4: less
        {1080, 1920, 960, 960},     // the design shape itself
        {1920, 1080, 5, 5},         // landscape fits to 16:9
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
}  // namespace
