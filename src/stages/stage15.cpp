/*
 * Runs the slot machine and the serving of its prize. The coin starts GameStart, which sets
 * playingGame; from then on Update starts a Step each second for every reel not yet stopped. The
 * stop buttons go through StopReel, which tallies the drinks and, on the third stop, starts a
 * payout or Fail1, both of which clear playingGame. A paid-out drink put on the dish then leads to
 * OK or Refuse, which report the result.
 */
#include "stages/stage15.h"

#include "framework/finish_managr.h"
#include "platform/animator.h"
#include "platform/app_state.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "shell/sound_controller.h"

namespace {
// playingGame is static and so outlives any one manager; it needs a reset of its own besides the
// one in Start.
ResetOnBoot reset([] { Stage15Manager::playingGame = false; });

// Frame times summed in a float can fall a hair short of a whole second; the slack keeps
// every reel step on its beat instead of a frame late.
constexpr float countSlack = 1e-4f;

enum Drink { Sake, Beer, Water };
// The drink at each symbol index, by reel.
constexpr Drink reels[3][3] = {
    {Sake, Water, Beer},
    {Sake, Beer, Water},
    {Beer, Water, Sake},
};
}  // namespace

void Stage15Manager::Start() {
    stop1 = stop2 = stop3 = false;
    noSlotte1 = noSlotte2 = noSlotte3 = 0;
    countWater = countBeer = countSake = 0;
    sumcount = 0;
    anim1 = parentCat->GetComponent<Animator>();
    anim2 = cat->GetComponent<Animator>();
    panel->SetActive(false);
    catClear->SetActive(false);
    textStart->SetActive(false);
    playingGame = false;
    for (size_t i = 0; i < slotte1.size(); ++i) {
        slotte1[i]->SetActive(false);
        slotte2[i]->SetActive(false);
        slotte3[i]->SetActive(false);
        things[i]->SetActive(false);
        Items[i]->SetActive(false);
    }
    catBlack->SetActive(false);
    slotte_on->SetActive(false);
    hole->SetActive(false);
}

void Stage15Manager::Update() {
    if (playingGame) delta += Time::deltaTime();
    if (delta >= span - countSlack) {
        // The remainder is dropped, so one long frame gives a single step, not several.
        delta = 0;
        if (!stop1) StartSequence(PlayGame1());
        if (!stop2) StartSequence(PlayGame2());
        if (!stop3) StartSequence(PlayGame3());
    }
}

// The second test mirrors the one in Update: a step that is due counts as work even with
// playingGame off.
bool Stage15Manager::Idle() const { return !playingGame && delta < span - countSlack; }

void Stage15Manager::AttachEnToSlotte() { StartSequence(GameStart()); }

void Stage15Manager::OnTapButton1(int) { StopReel(0, stop1, noSlotte1); }
void Stage15Manager::OnTapButton2(int) { StopReel(1, stop2, noSlotte2); }
void Stage15Manager::OnTapButton3(int) { StopReel(2, stop3, noSlotte3); }

// stopped is the reel's own flag, so setting it blocks further taps and also ends the steps in
// Update. noSlotte is the index at the moment of the tap; while a reel is blank that is already
// the symbol about to appear.
void Stage15Manager::StopReel(int reel, bool& stopped, int noSlotte) {
    if (stopped) return;
    ++sumcount;
    stopped = true;
    Drink drink = reels[reel][noSlotte];
    int& count = drink == Water ? countWater : drink == Beer ? countBeer : countSake;
    ++count;
    if (sumcount != 3) {
        PlayClickSE();
        return;
    }
    // Checking the last drink's count is enough, as three of a kind must include it. Water, beer,
    // water leaves countWater at 2 and starts Fail1; a third water makes it 3 and pays out.
    if (count != 3)
        StartSequence(Fail1());
    else if (drink == Water)
        StartSequence(ItemWater());
    else if (drink == Beer)
        StartSequence(ItemBeer());
    else
        StartSequence(ItemSake());
}

void Stage15Manager::AttachWaterToSara() { StartSequence(OK()); }
void Stage15Manager::AttachBeerToSara() { StartSequence(Fail2()); }
void Stage15Manager::AttachSakeToSara() { StartSequence(Fail3()); }

Sequence Stage15Manager::GameStart() {
    panel->SetActive(true);
    PlaySE(29);
    slotte_on->SetActive(true);
    slotte_off->SetActive(false);
    co_await Wait(0.5);
    PlaySE(6);
    textStart->SetActive(true);
    co_await Wait(0.7);
    textStart->SetActive(false);
    // Set after the start text has gone; the first reel step follows one span later, with the
    // panel already down so the stop buttons can be used.
    playingGame = true;
    panel->SetActive(false);
}

Sequence Stage15Manager::PlayGame1() { return Step(noSlotte1, slotte1); }
Sequence Stage15Manager::PlayGame2() { return Step(noSlotte2, slotte2); }
Sequence Stage15Manager::PlayGame3() { return Step(noSlotte3, slotte3); }

// One step of a reel: it goes blank on its next index, which shows half a second later.
Sequence Stage15Manager::Step(int& noSlotte, std::array<GameObject*, 3>& slotte) {
    // Indices run 0, 1, 2, 0. Start leaves them at 0, so the first symbols shown are those at
    // index 1.
    noSlotte = noSlotte == 2 ? 0 : noSlotte + 1;
    for (GameObject* s : slotte) s->SetActive(false);
    co_await Wait(0.5);
    PlaySE(0);
    // noSlotte refers to the member and is read again after the wait; it still holds this step's
    // index because the next step is half a second away.
    slotte[noSlotte]->SetActive(true);
    co_await Wait(1);
}

Sequence Stage15Manager::ItemWater() { return Payout(2); }
Sequence Stage15Manager::ItemBeer() { return Payout(1); }
Sequence Stage15Manager::ItemSake() { return Payout(0); }

// k indexes Items: 0 sake, 1 beer, 2 water. The panel stays down here, unlike in Fail1, because
// the player still has to use the drink.
Sequence Stage15Manager::Payout(int k) {
    PlaySE(28);
    playingGame = false;
    co_await Wait(0.5);
    hole->SetActive(true);
    Items[k]->SetActive(true);
    co_await Wait(0.5);
    hole->SetActive(false);
}

Sequence Stage15Manager::Fail1() {
    PlaySE(18);
    playingGame = false;
    panel->SetActive(true);
    co_await Wait(0.5);
    hole->SetActive(true);
    catBlack->SetActive(true);
    co_await Wait(0.5);
    anim1->SetBool("Fail1", true);
    co_await Wait(1);
    PlaySE(5);
    catBlack->GetComponent<Image>()->SetSprite("image/Cats/Cat_kuro_ikari");
    co_await Wait(1);
    finishManagr->failedGame3();
}

Sequence Stage15Manager::OK() {
    panel->SetActive(true);
    PlaySE(0);
    anim1->SetBool("OK", true);
    co_await Wait(0.5);
    things[2]->SetActive(true);
    co_await Wait(1);
    anim2->SetBool("OK", true);
    co_await Wait(1.5);
    PlaySE(4);
    parentCat->SetActive(false);
    cat->SetActive(false);
    catClear->SetActive(true);
    co_await Wait(0.8);
    finishManagr->ClearGame();
}

Sequence Stage15Manager::Fail2() { return Refuse(1, "Fail2"); }
Sequence Stage15Manager::Fail3() { return Refuse(0, "Fail3"); }

// Beer or sake served: the kitten will not have it and runs off.
Sequence Stage15Manager::Refuse(int k, const char* param) {
    panel->SetActive(true);
    PlaySE(0);
    anim1->SetBool(param, true);
    co_await Wait(0.5);
    things[k]->SetActive(true);
    co_await Wait(1);
    anim2->SetBool("Fail", true);
    PlaySE(1);
    co_await Wait(1.8);
    finishManagr->failedGame6();
}
