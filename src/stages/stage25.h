#pragma once
// Stage 25: a memory quiz. A picture of the street is shown for timeLimit seconds with a
// countdown, then covered by a sheet of paper; three questions about it follow, one at a
// time. Three right answers bring the kitten out, the first wrong one the angry black cat.
#include <array>

#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;
class Text;

class Stage25Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;  // one room, no arrows: never called
    GameObject* catBlack = nullptr;
    GameObject* cat = nullptr;
    GameObject* hole = nullptr;       // where the cat the quiz brings comes out
    GameObject* parentCat = nullptr;  // the cat group: "Fail1", "OK"
    GameObject* catClear = nullptr;
    GameObject* kami = nullptr;  // the paper sheet over the picture
    GameObject* panel = nullptr;
    std::array<GameObject*, 3> quiz{};  // the question panels
    std::array<GameObject*, 3> maru{};  // the circle over a rightly answered question
    GameObject* gazou = nullptr;        // the picture to remember
    float timeLimit = 10;
    Text* count = nullptr;  // the countdown
    std::array<Text*, 5> quiz1{};  // question, then its four answers
    std::array<Text*, 5> quiz2{};
    std::array<Text*, 5> quiz3{};

    void Start() override;
    void Update() override;
    bool Idle() const override;
    void QuizSeikai();  // the right answer of the question shown
    void QuizFail();    // any wrong answer

private:
    Sequence Quiz();
    Sequence OK();
    Sequence Fail1();
    void HideAll(std::array<GameObject*, 3>& objects);
    bool TakeAnswer();

    Animator* anim1 = nullptr;
    float countup = 0;  // seconds since the scene started
    float timer = 0;    // seconds left
    bool timeup = false;
    int quizCount = 0;  // the question shown, 1 to 3; 0 before the first
    bool answered = false;  // the question shown has had its answer
};
