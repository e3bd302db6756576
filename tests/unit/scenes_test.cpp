// Every scene of the build list loads without a missing picture or a logged error, and
// every picture its clips swap in within 20 s exists too. The list grows with the game.
#include "platform/resources.h"
#include "platform/ui.h"
#include "results_game.h"
#include "scenes/registry.h"

namespace {

std::vector<int> GameScenes() {
    BuildList::Clear();
    RegisterGameScenes();
    return BuildList::Indices();
}

class SceneTest : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(SceneTest, EveryPictureIsThere) {
    Boot("en");
    Mark();
    Load(GetParam());
    Wait(20.0);  // let every clip run, so swapped-in pictures are loaded too
    for (auto& scene : Runtime::Get().Loaded())
        for (GameObject* o : scene->Objects())
            if (auto* img = o->GetComponent<Image>(); img && img->sprite) {
                EXPECT_FALSE(img->sprite->missing) << scene->name << ": " << o->Path() << " " << img->SpritePath();
            }
    EXPECT_FALSE(Traced("log error")) << "a scene logged an error";
}

INSTANTIATE_TEST_SUITE_P(BuildList, SceneTest, ::testing::ValuesIn(GameScenes()),
                         [](const auto& info) { return BuildList::NameOf(info.param) + "_" + std::to_string(info.param); });

}  // namespace
