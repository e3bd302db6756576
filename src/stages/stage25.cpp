#include "stages/stage25.h"

#include <cmath>
#include <string>

#include "framework/finish_managr.h"
#include "platform/animator.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "shell/lang_manager.h"
#include "shell/sound_controller.h"

namespace {
// Frame times summed in a float fall a hair short of the limit (600 steps of 1/60 s make
// 9.99999 s); the slack covers the picture on the frame that reaches it, not one later.
constexpr float countSlack = 1e-4f;

void SetTexts(std::array<Text*, 5>& texts, std::initializer_list<const char*> values) {
    size_t i = 0;
    for (const char* v : values) {
        if (i < texts.size() && texts[i]) texts[i]->text = v;
        ++i;
    }
}

// Whole seconds, halves away from zero, as a countdown reads.
std::string WholeSeconds(float seconds) { return std::to_string(std::lround(seconds)); }
}  // namespace

void Stage25Manager::Start() {
    PlaySE(30);
    quizCount = 0;
    answered = false;
    anim1 = parentCat->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
    catBlack->SetActive(false);
    cat->SetActive(false);
    hole->SetActive(false);
    if (IsJapanese()) {
        SetTexts(quiz1, {"猫は何匹いた？"});
        SetTexts(quiz2, {"お店のマークは？", "肉", "さかな", "ペンキ", "ダイヤ"});
        SetTexts(quiz3, {"黒ねこが持っていたものは？", "さかな", "かぎ", "ねこじゃらし", "またたび"});
    } else {
        SetTexts(quiz1, {"How many cats were there?"});
        SetTexts(quiz2, {"What is the mark of the store?", "Meat", "Fish", "Paint", "Diamonds"});
        SetTexts(quiz3, {"What did the black cat have?", "Fish", "Keys", "Catnip", "cat powder"});
    }
    HideAll(quiz);
    HideAll(maru);
    kami->SetActive(false);
    parentCat->SetActive(false);
}

// The count runs under the pause and hint menus too: nothing slows the clock.
void Stage25Manager::Update() {
    if (!timeup) {
        countup += static_cast<float>(Time::deltaTime());
        timer = timeLimit - countup;
        count->text = WholeSeconds(timer);
    }
    if (countup >= timeLimit - countSlack) {
        countup = 0;
        count->text = "";
        timeup = true;
        gazou->SetActive(false);
        kami->SetActive(true);
        PlaySE(0);
        StartSequence(Quiz());
    }
}

// Once the picture has gone, the count stands at zero.
bool Stage25Manager::Idle() const { return timeup && countup < timeLimit - countSlack; }

// A question takes its first answer only: a second tap before the next question shows
// would count twice (a skipped question, or a clear and a failure both started).
bool Stage25Manager::TakeAnswer() {
    if (answered) return false;
    answered = true;
    return true;
}

void Stage25Manager::QuizSeikai() {
    if (quizCount < 1 || quizCount > 3 || !TakeAnswer()) return;
    PlaySE(15);
    maru[quizCount - 1]->SetActive(true);
    if (quizCount < 3)
        StartSequence(Quiz());
    else
        StartSequence(OK());
}

void Stage25Manager::QuizFail() {
    if (!TakeAnswer()) return;
    PlaySE(18);
    StartSequence(Fail1());
}

void Stage25Manager::HideAll(std::array<GameObject*, 3>& objects) {
    for (GameObject* o : objects) o->SetActive(false);
}

Sequence Stage25Manager::Quiz() {
    co_await Wait(0.5);
    HideAll(quiz);
    HideAll(maru);
    co_await Wait(0.5);
    PlaySE(31);
    ++quizCount;
    if (quizCount >= 1 && quizCount <= 3) {
        quiz[quizCount - 1]->SetActive(true);
        answered = false;
    }
    co_await Wait(1);
}

Sequence Stage25Manager::OK() {
    co_await Wait(0.5);
    HideAll(quiz);
    HideAll(maru);
    panel->SetActive(true);
    co_await Wait(1);
    PlaySE(0);
    kami->SetActive(false);
    hole->SetActive(true);
    cat->SetActive(true);
    co_await Wait(1);
    parentCat->SetActive(true);
    anim1->SetBool("OK", true);
    co_await Wait(1.5);
    PlaySE(4);
    cat->SetActive(false);
    parentCat->SetActive(false);
    catClear->SetActive(true);
    co_await Wait(1);
    finishManagr->ClearGame();
}

Sequence Stage25Manager::Fail1() {
    co_await Wait(0.5);
    HideAll(quiz);
    panel->SetActive(true);
    co_await Wait(1);
    PlaySE(0);
    kami->SetActive(false);
    hole->SetActive(true);
    catBlack->SetActive(true);
    co_await Wait(1);
    parentCat->SetActive(true);
    anim1->SetBool("Fail1", true);
    co_await Wait(1.1);
    catBlack->GetComponent<Image>()->SetSprite("image/Cats/Cat_kuro_ikari");
    PlaySE(5);
    co_await Wait(1);
    finishManagr->failedGame3();
}
