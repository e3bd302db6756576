#pragma once
// Stage 15: a slot machine. The 100-yen coin switches it on; three reels step through
// water, beer and sake, each stopped by its own button. Three of a kind pay that drink
// out, anything else brings an angry black cat out of the payout opening. Water on the
// dish finds the kitten; beer or sake makes it run off.
#include <array>

#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;
class Text;

class Stage15Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;  // one room, no arrows: never called
    static inline bool playingGame = false;  // the reels are turning
    GameObject* textStart = nullptr;
    Text* startText = nullptr;  // left as the scene has it
    // Symbol pictures by symbol index; each reel has its own order of the drinks.
    std::array<GameObject*, 3> slotte1{};  // sake, water, beer
    std::array<GameObject*, 3> slotte2{};  // sake, beer, water
    std::array<GameObject*, 3> slotte3{};  // beer, water, sake
    std::array<GameObject*, 3> things{};   // the drink on the dish: sake, beer, water
    std::array<GameObject*, 3> Items{};    // the paid-out pick-ups: sake, beer, water
    GameObject* cat = nullptr;        // the kitten at the dish: "OK", "Fail"
    GameObject* parentCat = nullptr;  // the cat group: "OK", "Fail1", "Fail2", "Fail3"
    GameObject* catClear = nullptr;
    GameObject* catBlack = nullptr;  // comes out of the payout opening after a losing spin
    GameObject* panel = nullptr;
    GameObject* hole = nullptr;  // the payout opening, open
    GameObject* slotte_on = nullptr;
    GameObject* slotte_off = nullptr;

    void Start() override;
    void Update() override;
    bool Idle() const override;
    void OnTapButton1(int no);  // the stop buttons; the argument is not used
    void OnTapButton2(int no);
    void OnTapButton3(int no);
    void AttachEnToSlotte();  // the coin in the slot
    void AttachWaterToSara();
    void AttachBeerToSara();
    void AttachSakeToSara();
    Sequence OK();     // water on the dish
    Sequence Fail2();  // beer on the dish
    Sequence Fail3();  // sake on the dish

private:
    Sequence GameStart();
    Sequence PlayGame1();
    Sequence PlayGame2();
    Sequence PlayGame3();
    Sequence ItemWater();
    Sequence ItemBeer();
    Sequence ItemSake();
    Sequence Fail1();  // no three of a kind

    Sequence Step(int& noSlotte, std::array<GameObject*, 3>& slotte);
    void StopReel(int reel, bool& stopped, int noSlotte);
    Sequence Payout(int k);
    Sequence Refuse(int k, const char* param);

    float delta = 0;  // since the last reel step
    float span = 1;
    int noSlotte1 = 0;
    int noSlotte2 = 0;
    int noSlotte3 = 0;
    int countWater = 0;
    int countBeer = 0;
    int countSake = 0;
    int sumcount = 0;  // reels stopped
    Animator* anim1 = nullptr;
    Animator* anim2 = nullptr;
    bool stop1 = false;
    bool stop2 = false;
    bool stop3 = false;
};
