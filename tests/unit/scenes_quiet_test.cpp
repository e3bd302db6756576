// The game's own scenes left alone: every frame the runtime calls quiet (the window sleeps
// through those and runs them undrawn) shows and plays nothing new, in every scene of the
// build list; the stage select settles, a stage's running clock keeps its scene busy.
#include <limits>
#include <sstream>

#include "platform/ui.h"
#include "results_game.h"
#include "scenes/registry.h"

namespace {

std::vector<int> GameScenes() {
    BuildList::Clear();
    RegisterGameScenes();
    return BuildList::Indices();
}

// What the player sees: every object drawn, where and how, with its picture and text.
std::string Seen() {
    std::ostringstream out;
    for (GameObject* o : Runtime::Get().DrawOrder()) {
        Vec3 p = o->WorldPosition(), s = o->WorldScale();
        out << o->Id() << ' ' << p.x << ',' << p.y << ' ' << s.x << ',' << s.y << ' ' << o->size.x << ',' << o->size.y;
        if (auto* img = o->GetComponent<Image>(); img && img->enabled)
            out << " img " << img->sprite << ' ' << img->color.r << ',' << img->color.g << ',' << img->color.b << ','
                << img->color.a;
        if (auto* t = o->GetComponent<Text>(); t && t->enabled)
            out << " text " << t->text << ' ' << t->fontSize << ' ' << t->color.a;
        out << '\n';
    }
    return out.str();
}

class QuietSceneTest : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(QuietSceneTest, QuietFramesChangeNothingSeenOrHeard) {
    Boot("en");
    Load(GetParam());
    auto& rt = Runtime::Get();
    for (int i = 0; i < 12 * 60; ++i) {
        double until = rt.QuietUntil();
        if (rt.time + 1.0 / 60 >= until) {
            Frames(1);
            continue;
        }
        std::string before = Seen();
        size_t lines = Trace::Lines().size();
        Frames(1);
        ASSERT_EQ(Seen(), before) << "frame " << rt.frame << " was to be quiet until " << until;
        ASSERT_EQ(Trace::Lines().size(), lines) << "frame " << rt.frame << ": " << Trace::Lines().back();
    }
}

INSTANTIATE_TEST_SUITE_P(BuildList, QuietSceneTest, ::testing::ValuesIn(GameScenes()),
                         [](const auto& info) { return BuildList::NameOf(info.param) + "_" + std::to_string(info.param); });

class QuietGameTest : public GameTest {};

TEST_F(QuietGameTest, TheStageSelectSettlesAndAStageClockKeepsItsSceneBusy) {
    Boot("en");
    Load("StageSelectScene");
    Wait(3);
    EXPECT_EQ(Runtime::Get().QuietUntil(), std::numeric_limits<double>::infinity());
    // Stage 5's light turns by itself after seven seconds: its clock runs from the start.
    Load("Stage5");
    for (int i = 0; i < 6 * 60; ++i) {
        ASSERT_LE(Runtime::Get().QuietUntil(), Runtime::Get().time) << "frame " << Runtime::Get().frame;
        Frames(1);
    }
}

}  // namespace
