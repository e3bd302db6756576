#include "framework_fixture.h"

#include "platform/camera.h"
#include "platform/physics.h"

bool FixtureManager::refuse = false;

namespace {
void Empty(Scene&) {}
}  // namespace

void FixtureStage::Build(StageSceneBuilder& b) {
    GameObject& street = b.CentreRoom();
    b.DropTarget<SaraOK>(street, okDish, dishSize);
    b.DropTarget<SaraNG>(street, ngDish, dishSize);
    for (int i = 0; i < plainItems; ++i) {
        std::string tag = "Item" + std::to_string(i);
        b.Pickup(tag, static_cast<Item>(i), street, {-400.0f + 160 * i, -300}, "kit/items/coin");
        b.Icon<Key>(tag, static_cast<IconManager::Icon>(i), "kit/items/coin");
    }
    b.Pickup("Sakana", static_cast<Item>(fishItem), street, {300, -100}, "kit/items/fish");
    Sakana& fish = b.Icon<Sakana>("Sakana", static_cast<IconManager::Icon>(fishItem), "kit/items/fish");
    if (b.scene.buildIndex == 4)
        fish.Uses({
            {SnapBackWhile(FixtureManager::refuse), &SaraOK::correct, Call(&FixtureManager::AttachFishtoOK)},
            {&SaraNG::uncorrect, Call(&FixtureManager::AttachFishtoFail)},
        });
    b.Controller<FixtureManager>();
}

void FrameworkTest::SetUp() {
    Trace::SetSink(nullptr);
    Trace::SetClock([] { return Runtime::Get().time; });
    Trace::Clear();
    Prefs::Close();
    BuildList::Clear();
    Runtime::Get().Reset();
    FixtureManager::refuse = false;
}

void FrameworkTest::TearDown() {
    Runtime::Get().Reset();
    BuildList::Clear();
    Prefs::Close();
}

void FrameworkTest::RegisterStage(int buildIndex) {
    BuildList::Register(buildIndex, "Stage" + std::to_string(buildIndex - 2), StageScene(FixtureStage::Build));
    for (auto [index, name] : {std::pair{0, "FirstScene"}, {1, "StageSelectScene"}, {34, "EndScene"}, {35, "Ending"},
                               {37, "LetterEnding"}})
        if (BuildList::NameOf(index).empty()) BuildList::Register(index, name, Empty);
}

void FrameworkTest::Load(int buildIndex) {
    Runtime::Get().LoadNow(buildIndex);
    Frames(1);
}

void FrameworkTest::Frames(int n) {
    for (int i = 0; i < n; ++i) Runtime::Get().Frame(1.0 / 60);
}

namespace {
void Queue(PointerEvent::Kind kind, Vec2 world) {
    Vec3 screen = Camera::main()->WorldToScreenPoint(Vec3(world));
    Runtime::Get().QueuePointer({kind, screen.xy()});
}
}  // namespace

void FrameworkTest::Press(Vec2 w) {
    Queue(PointerEvent::Press, w);
    Frames(1);
}
void FrameworkTest::MoveTo(Vec2 w) {
    Queue(PointerEvent::Move, w);
    Frames(1);
}
void FrameworkTest::Release(Vec2 w) {
    Queue(PointerEvent::Release, w);
    Frames(1);
}
void FrameworkTest::Tap(Vec2 w) {
    Press(w);
    Release(w);
}

void FrameworkTest::TapOn(const std::string& path) {
    GameObject& o = Obj(path);
    auto* col = o.GetComponent<Collider2D>();
    Tap(col ? col->WorldCentre() : o.WorldPosition().xy());
}

void FrameworkTest::PickUp(const std::string& tag) {
    TapOn(tag + "Pickup");
    TapOn("ItemBox/OKButton");
}

GameObject& FrameworkTest::Obj(const std::string& path) const {
    Scene* scene = Runtime::Get().Active();
    GameObject* o = scene ? scene->Find(path) : nullptr;
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
}

std::string FrameworkTest::SceneName() const { return Runtime::Get().Active()->name; }

FixtureManager& FrameworkTest::Controller() const { return *Obj("GameManager").GetComponent<FixtureManager>(); }

bool FrameworkTest::Traced(const std::string& part) {
    for (const auto& l : Trace::Lines())
        if (l.find(part) != std::string::npos) return true;
    return false;
}

int FrameworkTest::TraceLine(const std::string& part) {
    const auto& lines = Trace::Lines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
}
