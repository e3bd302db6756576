#pragma once
// Stage 22: a shrine between the shops and a storehouse. One offering on the table before
// the beckoning cat buys either the storehouse key (the fish) or a 500-yen coin (a
// flower); the storehouse holds the cat statue, which on its stand makes the large statue
// slide off the 1000-yen note. The note at the offering box brings the kitten; any coin
// brings a cross cat instead.
#include <array>

#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;

class Stage22Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    std::array<GameObject*, 3> cats{};        // summoned by a coin: 0 black cat (10), 1 white cat (100), 2 mouse (500)
    std::array<GameObject*, 3> Tablethings{};  // on the table: 0 white flower, 1 yellow flower, 2 the fish
    GameObject* douzouCats = nullptr;  // the cat statue on its stand
    GameObject* douzou = nullptr;      // the large statue that slides aside
    GameObject* store_F_Open = nullptr;
    GameObject* store_F_Close = nullptr;
    GameObject* store_S_Open = nullptr;
    GameObject* store_S_Close = nullptr;
    GameObject* maneki_off = nullptr;
    GameObject* maneki_on = nullptr;
    GameObject* kura_Open = nullptr;
    GameObject* kura_Close = nullptr;
    GameObject* key = nullptr;    // the storehouse key's pick-up, given for the fish
    GameObject* en500 = nullptr;  // the 500-yen coin's pick-up, given for a flower
    GameObject* cat = nullptr;
    GameObject* parentCat = nullptr;  // the summoned figures' group: "OK", "Fail"
    GameObject* catClear = nullptr;
    GameObject* saisenbako = nullptr;  // the offering box; slides when something is offered
    GameObject* panel = nullptr;
    static inline bool change = false;  // an offering lies on the table; read by the offerings' release

    void Start() override;
    void OnTapSkanaStore();
    void OnTapFlowerStore();
    void AttachFloweWToTable();
    void AttachFloweYToTable();
    void AttachSakanaToTable();
    void AttachKeyToKura();
    void AttachDouzouToObj();
    void AttachEn10ToSaisenbako();
    void AttachEn100ToSaisenbako();
    void AttachEn500ToSaisenbako();
    void AttachEn1000ToSaisenbako();

private:
    Sequence ManekiOK();     // the fish accepted: the key
    Sequence ManekiFalse();  // a flower accepted: the 500-yen coin
    Sequence Douzou();
    Sequence OK();
    Sequence Fail1();
    Sequence Fail2();
    Sequence Fail3();
    // The steps the three coins share up to the failure: `figure` comes out from behind
    // the box and turns `angry`.
    Sequence Summon(int figure, const char* angry);
    Sequence Maneki(GameObject* gift);

    Animator* anim1 = nullptr;
};
