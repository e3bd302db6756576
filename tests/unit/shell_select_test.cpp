// What scripts cannot see of the stage select: how the selected button stands out.
#include <unistd.h>

#include <filesystem>
#include <map>

#include "engine_fixture.h"
#include "platform/paths.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "scenes/registry.h"
#include "shell/select_manager.h"

namespace {
class SelectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = std::filesystem::temp_directory_path() / ("mewdrift-shell-select-" + std::to_string(::getpid()));
        Paths::SetDataDir(dir.string());
        Prefs::Open(dir.string());
        RegisterGameScenes();
        // Saved before the scene is loaded, so the stage select finds all 30 stages open when it
        // starts.
        Prefs::SetInt("STAGESUM", 30);
        Runtime::Get().LoadNow(BuildList::IndexOf("StageSelectScene"));
        Frames(1);
        // Points into the loaded scene, so a test that loads the scene again has to look it up
        // once more.
        select = Runtime::Get().Active()->Find("SelectManager")->GetComponent<SelectManager>();
    }
    void TearDown() override {
        Prefs::Close();
        EngineTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    Color ButtonColor(int i) { return select->buttonsClear[i]->GetComponent<Image>()->color; }
    std::filesystem::path dir;
    SelectManager* select = nullptr;
};

TEST_F(SelectTest, OnlyTheSelectedButtonIsEnlargedAndDark) {
    const Color plain = Color::White(240.0f / 255.0f);
    select->GoGameStage(3);
    // Two selections in a row: the button of stage 3 must go back to its plain look when stage 5
    // takes over.
    select->GoGameStage(5);
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        // Stages count from 1 and the button arrays from 0, so stage 5 is index 4.
        bool selected = i == 4;
        float s = selected ? 1.15f : 1.0f;
        EXPECT_EQ(select->buttonsClear[i]->localScale, (Vec3{s, s, s}));
        EXPECT_EQ(ButtonColor(i), selected ? Color::Black() : plain);
        EXPECT_EQ(select->buttonsClearText[i]->color, selected ? plain : Color::Black());
        // The buttons of locked stages keep their plain colour, even the one at the selected
        // index.
        EXPECT_EQ(select->buttonsYet[i]->GetComponent<Image>()->color, plain);
    }
    // Picking a stage marks its button; the scene has not been left at this point.
    EXPECT_EQ(Runtime::Get().Active()->name, "StageSelectScene");
}

TEST_F(SelectTest, AStageWithoutAStreetStaysLocked) {
    // The build list of a game whose stage 4 (build index 6) has no street.
    std::map<int, std::pair<std::string, BuildList::Builder>> scenes;
    // Names and builders are copied out before Clear empties the list they come from. Index 6 is
    // left out, as a stage's build index is its number plus 2.
    for (int index : BuildList::Indices())
        if (index != 6) scenes[index] = {BuildList::NameOf(index), *BuildList::BuilderOf(index)};
    BuildList::Clear();
    for (auto& [index, scene] : scenes) BuildList::Register(index, scene.first, scene.second);
    Runtime::Get().LoadNow(BuildList::IndexOf("StageSelectScene"));
    Frames(1);
    select = Runtime::Get().Active()->Find("SelectManager")->GetComponent<SelectManager>();
    // Index 3 is stage 4. Its neighbours, stages 3 and 5, stay open, so a gap locks just the stage
    // it belongs to and not those after it.
    EXPECT_TRUE(select->buttonsClear[2]->activeSelf());
    EXPECT_FALSE(select->buttonsClear[3]->activeSelf());
    EXPECT_TRUE(select->buttonsYet[3]->activeSelf());
    EXPECT_TRUE(select->buttonsClear[4]->activeSelf());
}
}  // namespace
