// Engine behaviour the game relies on, each shown in a small scene.
#include <functional>
#include <memory>

#include "engine_fixture.h"
#include "platform/animator.h"
#include "platform/physics.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {
// One log for the whole file, so a test that reads it empties it first; entries left by an earlier
// test would upset every comparison.
std::vector<std::string> events;

struct Sequencer : Component {
    double endedAt = -1;
    void Go() {
        // Steps runs inside this call up to its first Wait, so "first step" is logged before the
        // line below.
        StartSequence(Steps());
        events.push_back("after StartSequence");
    }
    Sequence Steps() {
        events.push_back("first step");
        co_await Wait(0.5);
        events.push_back("after 0.5");
        co_await Wait(1.5);
        endedAt = Runtime::Get().time;
    }
};

TEST_F(EngineTest, SequenceRunsToItsFirstWaitAndChainedWaitsEndExactly) {
    events.clear();
    BuildList::Register(0, "A", [](Scene& s) { s.Create("seq").AddComponent<Sequencer>(); });
    Runtime::Get().LoadNow(0);
    // Ten frames first, so that the waits are measured from a start that is not time zero.
    Frames(10);
    auto* seq = Runtime::Get().Active()->Find("seq")->GetComponent<Sequencer>();
    double startedAt = Runtime::Get().time;
    seq->Go();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "first step");
    EXPECT_EQ(events[1], "after StartSequence");
    // 0.5 + 1.5 s is 120 frames of 1/60 s: after 119 endedAt must still be -1, and the next frame
    // sets it. A second wait that lost a frame at the join would end late.
    Frames(119);
    EXPECT_LT(seq->endedAt, 0) << "ended a frame early";
    Frames(1);
    EXPECT_NEAR(seq->endedAt - startedAt, 2.0, 1e-9);
}

struct Nested : Component {
    std::vector<double> marks;
    Sequence Inner() {
        co_await Wait(0.25);
        marks.push_back(Runtime::Get().time);
    }
    // Outer is resumed only when Inner has ended, so the two waits add up: marks at 0.25 and 0.5
    // s, 15 and 30 frames in.
    Sequence Outer() {
        co_await Inner();
        co_await Wait(0.25);
        marks.push_back(Runtime::Get().time);
    }
};

TEST_F(EngineTest, NestedSequencesAndDeactivationStopSequences) {
    BuildList::Register(0, "A", [](Scene& s) { s.Create("n").AddComponent<Nested>(); });
    Runtime::Get().LoadNow(0);
    Frames(1);
    auto* n = Runtime::Get().Active()->Find("n")->GetComponent<Nested>();
    double t0 = Runtime::Get().time;
    n->StartSequence(n->Outer());
    Frames(30);
    ASSERT_EQ(n->marks.size(), 2u);
    EXPECT_NEAR(n->marks[0] - t0, 0.25, 1e-9);
    EXPECT_NEAR(n->marks[1] - t0, 0.5, 1e-9);

    n->marks.clear();
    n->StartSequence(n->Outer());
    // Off and on again with no frame in between: the deactivation itself ends the sequence, and
    // waking the object does not take it up again. The 60 frames below are twice what Outer needs,
    // so a survivor would have left its marks.
    n->gameObject->SetActive(false);
    n->gameObject->SetActive(true);
    Frames(60);
    EXPECT_TRUE(n->marks.empty()) << "a deactivated object's sequences end";
}

int seenByNextScene = 0;
int handlerWrite = 0;
struct Loader : Component {
    void Go() {
        // Only asks for the change. The scene is swapped after the frame, so the rest of this
        // handler still runs in the old one.
        SceneManager::LoadScene("B");
        handlerWrite = 42;  // written after the request, in the same handler
    }
};
struct Reader : Component {
    // Copies the value as the new scene wakes, so a swap made inside LoadScene would be caught
    // holding the old 0.
    void Awake() override { seenByNextScene = handlerWrite; }
};

TEST_F(EngineTest, SceneChangeTakesEffectAfterTheFrameAndSeesTheHandlersWrites) {
    handlerWrite = 0;
    // -1 tells a Reader that did not wake from one that woke and saw 0.
    seenByNextScene = -1;
    BuildList::Register(0, "A", [](Scene& s) { s.Create("loader").AddComponent<Loader>(); });
    BuildList::Register(1, "B", [](Scene& s) { s.Create("reader").AddComponent<Reader>(); });
    Runtime::Get().LoadNow(0);
    Frames(1);
    Runtime::Get().Active()->Find("loader")->GetComponent<Loader>()->Go();
    EXPECT_EQ(Runtime::Get().Active()->name, "A");
    Frames(1);
    EXPECT_EQ(Runtime::Get().Active()->name, "B");
    EXPECT_EQ(seenByNextScene, 42);
}

TEST_F(EngineTest, AdditiveLoadAndAsynchronousUnload) {
    BuildList::Register(0, "Base", [](Scene& s) { s.Create("base"); });
    // Build indices need not be consecutive: 9 follows 0 here and comes back in the trace lines.
    BuildList::Register(9, "Top", [](Scene& s) { s.Create("top"); });
    Runtime::Get().LoadNow(0);
    SceneManager::LoadSceneAdditive("Top");
    Frames(1);
    ASSERT_EQ(Runtime::Get().Loaded().size(), 2u);
    EXPECT_EQ(SceneManager::ActiveBuildIndex(), 0) << "the active scene stays the replaced one";
    EXPECT_TRUE(Traced("scene+ Top 9"));
    // The additive load was in place after one frame, but the unload needs two: the first frame
    // after the request still has both scenes.
    SceneManager::UnloadSceneAsync("Top");
    Frames(1);
    EXPECT_EQ(Runtime::Get().Loaded().size(), 2u) << "unload is a frame later";
    Frames(1);
    EXPECT_EQ(Runtime::Get().Loaded().size(), 1u);
    EXPECT_TRUE(Traced("scene- Top 9"));
}

struct Single : Component {
    static Single* instance;
    void Awake() override {
        // A later copy removes only the component and must return before it touches instance or
        // asks to be kept.
        if (instance) {
            DestroySelf();
            return;
        }
        instance = this;
        KeepAcrossScenes(gameObject);
    }
    // The check matters when a refused copy dies: without it, that copy's destructor would clear
    // the pointer to the first one, which is still alive.
    ~Single() override {
        if (instance == this) instance = nullptr;
    }
};
Single* Single::instance = nullptr;

TEST_F(EngineTest, KeptObjectsSurviveAndASecondCopyRemovesItsComponent) {
    BuildList::Register(0, "Title", [](Scene& s) { s.Create("keeper").AddComponent<Single>(); });
    BuildList::Register(1, "Other", [](Scene& s) { s.Create("plain"); });
    Runtime::Get().LoadNow(0);
    Single* first = Single::instance;
    ASSERT_NE(first, nullptr);
    SceneManager::LoadScene(1);
    Frames(1);
    EXPECT_EQ(Single::instance, first);
    EXPECT_EQ(GameObject::Find("keeper"), first->gameObject);
    SceneManager::LoadScene(0);
    Frames(1);
    EXPECT_EQ(Single::instance, first);
    // The active scene's own Find gives the fresh copy, while GameObject::Find above reached the
    // kept object, so the two can be told apart.
    GameObject* copy = Runtime::Get().Active()->Find("keeper");
    ASSERT_NE(copy, nullptr) << "the second copy's object stays";
    EXPECT_EQ(copy->GetComponent<Single>(), nullptr);
    // Reset destroys kept objects as well, and the destructor then clears instance. A pointer left
    // over would make Awake refuse the first copy of a later load.
    Runtime::Get().Reset();
    EXPECT_EQ(Single::instance, nullptr);
}

int clicks = 0;
TEST_F(EngineTest, CoveringPanelsAndTheFadeOverlaySwallowTaps) {
    clicks = 0;
    BuildList::Register(0, "A", [](Scene& s) {
        // The overlay is made first, so only its layer's sort order puts it on top.
        GameObject& fade = s.Create("fade");
        fade.AddComponent<Canvas>()->sortOrder = 100;
        GameObject& white = s.Create("white", &fade);
        white.size = {9999, 9999};
        white.AddComponent<Image>()->raycastTarget = true;
        // Put away at first, so the first tap shows that the button works with nothing in its way.
        fade.SetActive(false);
        GameObject& b = s.Create("button");
        b.size = {200, 100};
        b.AddComponent<Button>()->AddListener("Count", [] { ++clicks; });
        GameObject& cover = s.Create("cover");
        cover.size = {3000, 4000};
        cover.AddComponent<Image>()->raycastTarget = true;
        cover.SetActive(false);
    });
    Runtime::Get().LoadNow(0);
    Scene* s = Runtime::Get().Active();
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    s->Find("cover")->SetActive(true);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1) << "a covering panel swallows the tap";
    // The cover goes before the overlay comes, so that only the overlay can be what stops the
    // third tap.
    s->Find("cover")->SetActive(false);
    s->Find("fade")->SetActive(true);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1) << "the overlay at sort order 100 swallows the tap";
    EXPECT_EQ(Runtime::Get().HitTest({0, 0}), s->Find("white"));
}

// Stay looks at the tag but Exit does not: whatever leaves clears flag, and a "Sakana" still
// inside sets it again on a later stay.
struct Area : Component {
    bool flag = false;
    void OnTriggerStay2D(GameObject& other) override {
        if (other.tag == "Sakana") flag = true;
    }
    void OnTriggerExit2D(GameObject&) override { flag = false; }
};

TEST_F(EngineTest, TriggerStayAndExitIncludingDeactivation) {
    BuildList::Register(0, "A", [](Scene& s) {
        GameObject& area = s.Create("area");
        auto* c = area.AddComponent<Collider2D>();
        c->isTrigger = true;
        // Boxes 100 and 50 wide overlap while their centres are less than 75 apart, so x = 40 is
        // inside and x = 500 outside.
        c->boxSize = {100, 100};
        area.AddComponent<Area>();
        GameObject& fish = s.Create("fish");
        fish.tag = "Sakana";
        fish.localPosition = {500, 0};
        fish.AddComponent<Collider2D>()->boxSize = {50, 50};
    });
    Runtime::Get().LoadNow(0);
    Scene* s = Runtime::Get().Active();
    auto* area = s->Find("area")->GetComponent<Area>();
    GameObject* fish = s->Find("fish");
    Frames(1);
    EXPECT_FALSE(area->flag);
    fish->localPosition = {40, 0};
    Frames(1);
    EXPECT_TRUE(area->flag);
    fish->localPosition = {500, 0};
    Frames(1);
    EXPECT_FALSE(area->flag) << "leaving clears";
    fish->localPosition = {0, 0};
    Frames(1);
    EXPECT_TRUE(area->flag);
    // The fish still lies at the centre of the area, so only its deactivation can bring the exit.
    fish->SetActive(false);
    Frames(1);
    EXPECT_FALSE(area->flag) << "a deactivated object counts as leaving";
}

TEST_F(EngineTest, TweensEndWhereTheyShouldAndReplaceEachOther) {
    BuildList::Register(0, "A", [](Scene& s) { s.Create("o"); });
    Runtime::Get().LoadNow(0);
    GameObject* o = Runtime::Get().Active()->Find("o");
    o->localPosition = {10, 20};
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, so x is near 10 + 150 = 160 after 30 frames,
    // where a linear move would be at 110. The end value must be exact, with no rounding left over
    // from the steps.
    Tween::MoveBy(o, {200, 0}, 1.0);
    Frames(30);
    EXPECT_GT(o->localPosition.x, 10 + 100) << "out-quad is past half way at half time";
    Frames(30);
    EXPECT_FLOAT_EQ(o->localPosition.x, 210);
    EXPECT_FLOAT_EQ(o->localPosition.y, 20);

    Tween::ScaleTo(o, {2, 2, 2}, 1.0);
    Frames(10);
    Tween::ScaleTo(o, {1, 1, 1}, 0.5);  // replaces the running one
    // By now 50 frames have passed since the first scaling began, and it was made for 60, so it
    // would still be running towards 2. A scale of 1 with no tween running shows that it was
    // dropped.
    Frames(40);
    EXPECT_FLOAT_EQ(o->localScale.x, 1);
    EXPECT_FALSE(Tween::Running(o));
}

TEST_F(EngineTest, AnimatorClipStartsWhenItsParameterTurnsTrue) {
    BuildList::Register(0, "A", [](Scene& s) {
        GameObject& cat = s.Create("cat");
        GameObject& mark = s.Create("mark");
        mark.SetActive(false);
        cat.AddComponent<Animator>()->OnTrue("OK").Show(0.5, &mark);
    });
    Runtime::Get().LoadNow(0);
    Scene* s = Runtime::Get().Active();
    auto* anim = s->Find("cat")->GetComponent<Animator>();
    anim->SetBool("OK", true);
    EXPECT_TRUE(anim->GetBool("OK"));
    // Half a second has passed after 30 frames, yet the mark is due one frame later: the clip's
    // clock starts with the first frame after SetBool, not at the call.
    Frames(30);
    EXPECT_FALSE(s->Find("mark")->activeSelf());
    Frames(1);
    EXPECT_TRUE(s->Find("mark")->activeSelf());
}

TEST_F(EngineTest, AHopLandsExactlyWhereItTookOffAtAnyFrameRate) {
    for (double fps : {60.0, 30.0, 24.0, 7.0}) {
        SCOPED_TRACE(fps);
        BuildList::Clear();
        BuildList::Register(0, "A", [](Scene& s) {
            GameObject& cat = s.Create("cat");
            cat.localPosition = {10, -300, 0};
            cat.AddComponent<Animator>()->OnTrue("OK").Hop(0.1, &cat, 40).Hop(0.4, &cat, 25, 0.12);
        });
        Runtime::Get().LoadNow(0);
        GameObject* cat = Runtime::Get().Active()->Find("cat");
        cat->GetComponent<Animator>()->SetBool("OK", true);
        // Runs one second. At 7 frames a second a frame lasts about 0.14 s, so take-off and
        // landing can fall between frames; the height must be put back exactly, or y would drift
        // from -300.
        for (int i = 0; i < static_cast<int>(fps); ++i) Runtime::Get().Frame(1.0 / fps);
        EXPECT_FLOAT_EQ(cat->localPosition.x, 10);
        EXPECT_FLOAT_EQ(cat->localPosition.y, -300);
    }
}

// Logs its Start and Update calls with the frame they came in.
struct Lifecycle : Component {
    std::string tag;
    // Run after the log entry, so whatever a hook sets off is logged behind the call that caused
    // it.
    std::function<void()> onStart, onUpdate;
    void Start() override {
        events.push_back(std::to_string(Runtime::Get().frame) + " " + tag + " start");
        if (onStart) onStart();
    }
    void Update() override {
        events.push_back(std::to_string(Runtime::Get().frame) + " " + tag + " update");
        if (onUpdate) onUpdate();
    }
};
// Has no Update of its own.
struct StartOnly : Component {
    // Shows that a component without an Update still takes its turn among the Starts.
    void Start() override { events.push_back(std::to_string(Runtime::Get().frame) + " quiet start"); }
};

Lifecycle* Watch(GameObject& o, const std::string& tag) {
    auto* c = o.AddComponent<Lifecycle>();
    // Set after AddComponent, which is in time because Start waits for the first frame.
    c->tag = tag;
    return c;
}

// When components start and update: a component that woke and was put away before its
// first frame starts on the frame after it is back (by SetActive, by a new parent or by
// being enabled again), always before any Update of that frame; Updates go in creation
// order whenever each component started, and one removed earlier in the frame gets none.
TEST_F(EngineTest, ComponentsStartOnceActiveAndUpdateInCreationOrder) {
    events.clear();
    BuildList::Register(0, "A", [](Scene& s) {
        Watch(s.Create("early"), "early");  // created first, started last
        Watch(s.Create("base"), "base");
        s.Create("shelf").SetActive(false);
        Watch(s.Create("moved"), "moved");
        Watch(s.Create("disabled"), "disabled");
        Watch(s.Create("victim"), "victim");
        s.Create("quiet").AddComponent<StartOnly>();
    });
    Runtime::Get().LoadNow(0);
    Scene& scene = *Runtime::Get().Active();
    auto find = [&](const char* n) { return scene.Find(n); };
    // Woken at load, then put away before the first frame.
    find("early")->SetActive(false);
    find("moved")->SetParent(find("shelf"));
    find("disabled")->GetComponent<Lifecycle>()->enabled = false;
    Lifecycle* base = find("base")->GetComponent<Lifecycle>();
    base->onUpdate = [&] {
        // Frame 5 is the last one this test runs. base was created before victim, so victim is
        // gone before its turn and the final list has no "5 victim update".
        if (Runtime::Get().frame == 5) find("victim")->GetComponent<Lifecycle>()->DestroySelf();
    };
    Frames(2);
    // early, moved and disabled woke at load but were away when frame 1 began, so they log nothing
    // yet.
    EXPECT_EQ(events, (std::vector<std::string>{"1 base start", "1 victim start", "1 quiet start", "1 base update",
                                                "1 victim update", "2 base update", "2 victim update"}));

    events.clear();
    find("early")->SetActive(true);
    // Leaving the inactive shelf for an active parent is what brings it back. Its place among the
    // Updates still comes from its creation, not from its new parent.
    find("moved")->SetParent(find("base"));
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"3 early start", "3 moved start", "3 early update", "3 base update",
                                                "3 moved update", "3 victim update"}));

    events.clear();
    find("disabled")->GetComponent<Lifecycle>()->enabled = true;
    Frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"4 disabled start", "4 early update", "4 base update", "4 moved update",
                                                "4 disabled update", "4 victim update", "5 early update",
                                                "5 base update", "5 moved update", "5 disabled update"}));
}

// A Start that brings back an object: its component starts in that same pass when it
// comes later in creation order, else on the next frame, as when every component is
// looked at in order.
TEST_F(EngineTest, AStartThatBringsBackAnObjectStartsItInOrder) {
    events.clear();
    BuildList::Register(0, "A", [](Scene& s) {
        Watch(s.Create("before"), "before");
        Watch(s.Create("opener"), "opener");
        Watch(s.Create("after"), "after");
    });
    Runtime::Get().LoadNow(0);
    Scene& scene = *Runtime::Get().Active();
    scene.Find("before")->SetActive(false);
    scene.Find("after")->SetActive(false);
    // The hook can be set after the load because no Start has run yet. It wakes one object that
    // the pass has gone by and one that it has still to reach.
    scene.Find("opener")->GetComponent<Lifecycle>()->onStart = [&] {
        scene.Find("before")->SetActive(true);
        scene.Find("after")->SetActive(true);
    };
    Frames(2);
    // "before" is active from frame 1 on but gets no Update there, since a component must have
    // started first.
    EXPECT_EQ(events, (std::vector<std::string>{"1 opener start", "1 after start", "1 opener update", "1 after update",
                                                "2 before start", "2 before update", "2 opener update",
                                                "2 after update"}));
}

TEST_F(EngineTest, RandomRangeIsSeededAndInRange) {
    Runtime::Get().Seed(7);
    std::vector<int> a;
    for (int i = 0; i < 50; ++i) a.push_back(Random::Range(0, 7));
    // The same seed must give the same 50 numbers again. The upper bound is excluded, so Range(0,
    // 7) gives 0 to 6.
    Runtime::Get().Seed(7);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(0, 7), a[i]);
    for (int v : a) EXPECT_TRUE(v >= 0 && v < 7);
}
}  // namespace
