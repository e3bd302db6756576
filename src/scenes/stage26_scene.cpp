// Stage 26: the kitten's race home along the shop street, three rooms side by side. The
// start line is by the paint store (white and yellow cans on its bench, a poster on the wall
// beside it); halfway a blackboard stands at the corner of an alley; the goal arch stands
// over the sleeping dog's kennel, a little short of where the mother waits. The run slides
// the street along with the kitten, and its clip ends the stage.
#include <string>

#include "platform/animator.h"
#include "platform/ui.h"
#include "scenes/stage_builder.h"
#include "stages/stage26.h"

namespace {
const std::string art = "image/Stages/stage26/";

// The rooms' centres inside PanleWalls; the stage frames them itself, 1080 apart.
constexpr float boardRoomX = 1080;
constexpr float goalRoomX = 2160;
constexpr Vec2 roomSize{1080, 1920};
constexpr Vec2 kittenSize{150, 173};
constexpr Vec2 catSize{208, 240};
constexpr float runY = -400;
constexpr Vec2 startAt{-330, runY};  // the kitten behind the start line
// The blackboard, in its room.
constexpr Vec2 boardAt{-40, -170};
constexpr Vec2 boardSize{400, 280};
// The goal arch over the kennel, the dog in front of it, the mother a little further on.
constexpr Vec2 goalAt{-150, -200};
constexpr Vec2 dogAt{-150, -330};
constexpr Vec2 motherAt{230, -380};
// Where the run stops: in front of the blackboard, at the goal as it stands, at the moved goal.
constexpr float atBoard = boardRoomX - 330;
constexpr float atDog = goalRoomX - 300;
constexpr float atMother = goalRoomX + 90;
constexpr float alleyX = boardRoomX + 330;
constexpr float alleyY = 240;  // the mouth of the alley, at the back of the pavement

GameObject& Room(Scene& s, const std::string& name, GameObject* walls, float x, const std::string& sprite) {
    return *Kit::Picture(s, name, walls, {x, 0}, art + sprite, roomSize).gameObject;
}

struct Runner {
    GameObject* kitten;
    GameObject* dust;
    GameObject* surprise;
    GameObject* question;
    GameObject* zzz;
};

// A hop that lands exactly on `ground`. Moves are absolute here: two relative halves that
// meet on one frame lose the rest of the first, and the run would drift off its line.
Clip& HopOn(Clip& c, double t, GameObject* o, Vec2 ground, float height, double half = 0.15) {
    return c.MoveTo(t, o, {ground.x, ground.y + height, 0}, half).MoveTo(t + half, o, {ground.x, ground.y, 0}, half);
}

// The street frames the room at `x` (0, the board's room or the goal's room).
Vec3 Framing(float x) { return {-x, 0, 0}; }

// The first leg, the same in every run but the one to the dog: from the start line to the
// blackboard, the street sliding along to the board's room.
Clip& ToBoard(Clip& c, const Runner& r, GameObject* walls) {
    return c.Show(0.0, r.dust)
        .MoveTo(0.0, r.kitten, {atBoard, runY, 0}, 1.2)
        .MoveTo(0.2, walls, Framing(boardRoomX), 1.0)
        .Hide(1.2, r.dust);
}

struct Cast {
    GameObject* walls;
    GameObject* dog;
    GameObject* dogZzz;
    GameObject* mother;
    GameObject* heart;
    FinishManagr* finish;
};

void RunClips(Animator& anim, const Runner& r, const Cast& c) {
    FinishManagr* fm = c.finish;
    // The poster says where home is: on past the board to the moved goal and the mother.
    Clip& ok = ToBoard(anim.OnTrue("OK"), r, c.walls)
                   .Show(1.3, r.surprise)
                   .SpriteSwap(1.3, r.kitten, "kit/cats/kitten_happy");
    HopOn(ok, 1.4, r.kitten, {atBoard, runY}, 40)
        .Hide(2.0, r.surprise)
        .Show(2.0, r.dust)
        .MoveTo(2.0, r.kitten, {atMother, runY, 0}, 1.6)
        .MoveTo(2.0, c.walls, Framing(goalRoomX), 1.4)
        .Hide(3.6, r.dust)
        .SpriteSwap(3.6, c.mother, "kit/cats/mike_happy_left")
        .Show(3.9, c.heart)
        .At(5.0, [fm] { fm->ClearGame(); });
    HopOn(ok, 3.7, r.kitten, {atMother, runY}, 40);
    HopOn(ok, 3.7, c.mother, motherAt, 25);

    // The goal still stands over the kennel: the kitten runs flat out to it, and the dog
    // it wakes there barks it away.
    Clip& dog = anim.OnTrue("Fail1")
                    .Show(0.0, r.dust)
                    .MoveTo(0.0, r.kitten, {atDog, runY, 0}, 2.4)
                    .MoveTo(0.2, c.walls, Framing(goalRoomX), 2.2)
                    .Hide(2.4, r.dust)
                    .SpriteSwap(2.4, r.kitten, "kit/cats/kitten_happy");
    HopOn(dog, 2.5, r.kitten, {atDog, runY}, 40)
        .Hide(2.9, c.dogZzz)
        .SpriteSwap(2.9, c.dog, art + "dog_awake")
        .SpriteSwap(3.2, c.dog, art + "dog_bark")
        .Show(3.2, r.surprise)
        .SpriteSwap(3.2, r.kitten, "kit/cats/kitten_angry_left")
        .MoveTo(3.4, r.kitten, {atDog - 460, runY, 0}, 0.4)
        .Hide(3.8, r.surprise)
        .At(4.4, [fm] { fm->failedGame15(); });
    HopOn(dog, 3.2, c.dog, dogAt, 30);

    // Nothing on the board: the kitten looks about, lost, and wanders off up the alley.
    ToBoard(anim.OnTrue("Fail2"), r, c.walls)
        .Show(1.3, r.question)
        .SpriteSwap(1.6, r.kitten, "kit/cats/kitten_normal_left")
        .SpriteSwap(1.9, r.kitten, "kit/cats/kitten_normal")
        .Hide(2.3, r.question)
        .Show(2.3, r.dust)
        .MoveTo(2.3, r.kitten, {alleyX, runY, 0}, 0.7)
        .Hide(3.0, r.dust)
        .MoveTo(3.0, r.kitten, {alleyX, alleyY, 0}, 0.9)
        .ScaleTo(3.0, r.kitten, {0.5f, 0.5f, 1}, 0.9)
        .MoveTo(3.9, r.kitten, {alleyX, alleyY + 90, 0}, 0.3)
        .ScaleTo(3.9, r.kitten, {0.35f, 0.35f, 1}, 0.3)
        .Hide(4.2, r.kitten)
        .At(4.8, [fm] { fm->failedGame6(); });

    // STOP: the kitten stops at the board, sits down to wait and dozes off.
    ToBoard(anim.OnTrue("Fail3"), r, c.walls)
        .Show(1.3, r.surprise)
        .Hide(1.8, r.surprise)
        .SpriteSwap(2.3, r.kitten, "image/Cats/Cat_P4_left")
        .Show(2.6, r.zzz)
        .At(4.0, [fm] { fm->failedGame8(); });

    // The star: the kitten jumps at it and bumps its head on the board.
    Clip& star = ToBoard(anim.OnTrue("Fail4"), r, c.walls).SpriteSwap(1.3, r.kitten, "kit/cats/kitten_happy");
    HopOn(star, 1.3, r.kitten, {atBoard, runY}, 30)
        .MoveTo(1.7, r.kitten, {atBoard + 260, runY + 180, 0}, 0.25)
        .SpriteSwap(1.95, r.kitten, "image/Cats/cat_P_tankobu")
        .Show(1.95, r.surprise)
        .MoveTo(2.0, r.kitten, {atBoard + 80, runY, 0}, 0.3)
        .Hide(2.6, r.surprise)
        .At(3.6, [fm] { fm->failedGame7(); });
}

void BuildStage26(StageSceneBuilder& b) {
    Scene& s = b.scene;
    auto& ctrl = b.Controller<Stage26Manager>();
    Stage26Manager* c = &ctrl;

    // The stage slides the rooms itself; the frame's arrows are its own, bound to its moves.
    CanvusUI& ui = b.canvusUI();
    GameObject* walls = ui.PanleWalls;
    ctrl.PanleWalls = walls;
    ctrl.ButtonRight = ui.ButtonRight;
    ctrl.ButtonLeft = ui.ButtonLeft;
    Button* right = ui.ButtonRight->GetComponent<Button>();
    right->onClick.clear();
    right->AddListener("PushButtonRight", [c] { c->PushButtonRight(); });
    Button* left = ui.ButtonLeft->GetComponent<Button>();
    left->onClick.clear();
    left->AddListener("PushButtonLeft", [c] { c->PushButtonLeft(); });

    GameObject& startRoom = Room(s, "StartRoom", walls, 0, "room_start");
    GameObject& boardRoom = Room(s, "BoardRoom", walls, boardRoomX, "room_board");
    GameObject& goalRoom = Room(s, "GoalRoom", walls, goalRoomX, "room_goal");

    // The start: the poster on the wall beside the paint store, the cans on its bench.
    b.Pickup("Poster", Item::object1, startRoom, {-80, 420}, art + "poster").gameObject->size = {170, 128};
    b.Pickup("PenkiW", Item::object2, startRoom, {210, 178}, art + "can_white").gameObject->size = {100, 117};
    b.Pickup("PenkiY", Item::object3, startRoom, {330, 178}, art + "can_yellow").gameObject->size = {100, 117};

    // Halfway: the blackboard on its stand, with the poster and the painted letters on it.
    Kit::Picture(s, "boardStand", &boardRoom, {boardAt.x, boardAt.y - 80}, art + "board_stand", {460, 480});
    GameObject& board = b.DropTarget<Kokuban>(boardRoom, boardAt, boardSize, art + "board");
    ctrl.poseter = Kit::Picture(s, "poseter", &board, {0, 0}, art + "poster", {300, 226}).gameObject;
    Image& moji = Kit::Picture(s, "moji", &board, {0, 0}, "image/moji_stop", {340, 170}, Color::White(0));
    moji.preserveAspect = true;
    ctrl.moji = moji.gameObject;
    ctrl.moji->localScale = {0.6f, 0.6f, 1};
    ctrl.moji->AddComponent<Animator>()
        ->OnTrue("Moji")
        .FadeTo(0.0, ctrl.moji, 1, 0.4)
        .ScaleTo(0.0, ctrl.moji, {1, 1, 1}, 0.4);

    // The finish: the dog asleep in front of its kennel, the goal over it, the mother beyond.
    GameObject* dog = Kit::Picture(s, "dog", &goalRoom, dogAt, art + "dog_sleep", {240, 208}).gameObject;
    ctrl.goal = Kit::PictureButton(s, "goal", &goalRoom, goalAt, {420, 620}, art + "goal", "OnTapGoal",
                                   [c] { c->OnTapGoal(); })
                    .gameObject;
    GameObject* mother = Kit::Picture(s, "mother", &goalRoom, motherAt, "kit/cats/mike_normal_left", catSize).gameObject;
    GameObject* zzz = Kit::Picture(s, "dogZzz", &goalRoom, {dogAt.x - 80, dogAt.y + 130}, art + "zzz").gameObject;

    // The still street before the run, and the run itself over the three rooms.
    ctrl.before = &Kit::Node(s, "before", walls);
    Kit::Picture(s, "kittenStart", ctrl.before, startAt, "kit/cats/kitten_normal", kittenSize);
    GameObject& run = Kit::Node(s, "animater", walls);
    Runner r;
    r.kitten = Kit::Picture(s, "runner", &run, startAt, "kit/cats/kitten_normal", kittenSize).gameObject;
    r.dust = Kit::Picture(s, "runnerDust", r.kitten, {-110, -60}, art + "dust").gameObject;
    r.surprise = Kit::Picture(s, "runnerSurprise", r.kitten, {55, 140}, "kit/props/surprise", {96, 120}).gameObject;
    r.question = Kit::Picture(s, "runnerQuestion", r.kitten, {55, 140}, "kit/props/question", {96, 120}).gameObject;
    r.zzz = Kit::Picture(s, "runnerZzz", r.kitten, {-80, 110}, art + "zzz").gameObject;
    for (GameObject* o : {r.dust, r.surprise, r.question, r.zzz}) o->SetActive(false);
    GameObject* heart = Kit::Picture(s, "heart", &run, {goalRoomX + 160, -170}, art + "heart").gameObject;
    heart->SetActive(false);
    ctrl.animater = &run;
    RunClips(*run.AddComponent<Animator>(), r, {walls, dog, zzz, mother, heart, &b.finishManagr()});

    // One thing on the blackboard: after it, the others go back to their slots.
    const ReleaseRules onBoard = {
        {SnapBackWhile(Stage26Manager::onPainting), &Kokuban::poster, Call(&Stage26Manager::AttachPostertoKokuban)},
        {SnapBackWhile(Stage26Manager::onPainting), &Kokuban::penkiW, Call(&Stage26Manager::AttachWtoRoad)},
        {SnapBackWhile(Stage26Manager::onPainting), &Kokuban::penkiY, Call(&Stage26Manager::AttachYtoRoad)},
    };
    b.Icon<KokubanThings>("Poster", IconManager::Icon::Icon1, art + "poster").Uses(onBoard);
    b.Icon<KokubanThings>("PenkiW", IconManager::Icon::Icon2, art + "can_white").Uses(onBoard);
    b.Icon<KokubanThings>("PenkiY", IconManager::Icon::Icon3, art + "can_yellow").Uses(onBoard);

    b.StartButton(ctrl, {0, 815}, {0, 420}, "OnTapCat", [c] { c->OnTapCat(); });
}

StageEntry entry(26, BuildStage26);
}  // namespace
