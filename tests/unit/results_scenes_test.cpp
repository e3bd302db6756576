// The result, advert, ending and clear scenes load without a missing picture or a logged
// error, and every picture their clips swap in exists too.
#include "platform/resources.h"
#include "platform/ui.h"
#include "results_game.h"

namespace {

class ResultScenesTest : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(ResultScenesTest, EveryPictureIsThere) {
    Boot("en");
    Mark();
    Load(GetParam());
    Wait(20.0);  // let every clip run, so swapped-in pictures are loaded too
    for (auto& scene : Runtime::Get().Loaded())
        for (GameObject* o : scene->Objects())
            if (auto* img = o->GetComponent<Image>(); img && img->sprite)
                EXPECT_FALSE(img->sprite->missing) << scene->name << ": " << o->Path() << " " << img->SpritePath();
    EXPECT_FALSE(Traced("log error")) << "a scene logged an error";
}

INSTANTIATE_TEST_SUITE_P(Scenes, ResultScenesTest, ::testing::Values(34, 35, 36, 37, 38, 39),
                         [](const auto& info) { return "Index" + std::to_string(info.param); });

}  // namespace
