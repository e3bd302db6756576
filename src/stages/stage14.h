#pragma once
// Stage 14: rubbish over two rooms, to be sorted into the burnable and the non-burnable
// bin. The bin that takes the last of the six slides aside and uncovers a key; the key
// opens the fish shop and the fish on the dish brings the kitten out. A wrong bin drops a
// tub on the kitten; the fish bone on the dish sends it off.
#include <array>

#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;

class Stage14Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    GameObject* storeOpen = nullptr;
    GameObject* storeClose = nullptr;
    std::array<GameObject*, 3> gomiKanen{};  // burnable rubbish shown in the burnable bin
    std::array<GameObject*, 2> gomiHunen{};  // non-burnable rubbish shown in its bin
    std::array<GameObject*, 2> keys{};       // under the burnable bin (0), the non-burnable one (1)
    GameObject* gomisakana = nullptr;         // the fish bone shown in the burnable bin
    GameObject* cat = nullptr;                // at the dish: "OK", "Fail"
    GameObject* parentCat = nullptr;          // the cat group: "OK", "Fail1", "Fail2"
    GameObject* catClear = nullptr;
    GameObject* panel = nullptr;
    GameObject* sakana = nullptr;             // the fish on the dish
    GameObject* sakanaBone = nullptr;         // the fish bone on the dish
    GameObject* kanenHako = nullptr;
    GameObject* kanenObject = nullptr;        // slides with the burnable bin
    GameObject* hunenHako = nullptr;
    GameObject* hunenObject = nullptr;        // slides with the non-burnable bin
    GameObject* oke = nullptr;                // the tub: "OKE"
    std::array<GameObject*, 2> batu{};        // cross marks on the burnable (0) and non-burnable (1) bin

    void Start() override;
    void AttchKamiToKanen();        // burnable rubbish in the burnable bin
    void AttchSakanaBoneToKanen();  // the fish bone in the burnable bin
    void AttchBottleToFunen();      // non-burnable rubbish in the non-burnable bin
    void AttachFunenObjToKanen();   // non-burnable rubbish in the burnable bin
    void AttachKanenObjToFunen();   // burnable rubbish in the non-burnable bin
    void AttachKeyToStore();
    void AttchSakanaToSara();       // not bound: the fish starts OK itself
    void AttchSakanaBoneToSara();   // not bound: the bone starts Fail1 itself

    Sequence OK();     // the fish on the dish
    Sequence Fail1();  // the fish bone on the dish
    Sequence Fail3();  // burnable rubbish or the fish bone in the non-burnable bin

private:
    Sequence Fail2();  // non-burnable rubbish in the burnable bin
    Sequence WrongBin(int bin);
    bool Sorted() const;

    Animator* anim1 = nullptr;
    Animator* anim2 = nullptr;
    Animator* anim3 = nullptr;
    int kamiCount = 0;    // burnable items in the burnable bin (3 sorts them)
    int hunenCount = 0;   // non-burnable items in their bin (2 sorts them)
    int sakanaCount = 0;  // 1 once the fish bone is in the burnable bin
};
