/*
 * Runs the last street puzzle: taps and dropped items start timed sequences that play animations
 * and then report a result to finishManagr. Awake picks the kitten figure and its Animator, while
 * Start fetches the other two Animators and hides what has not appeared yet, so both must have run
 * before a tap arrives. tapCat carries the state from the tree to the pole, where it decides
 * between clearing and failing. failno carries the tapped cat's number through Fail to OnTapCat.
 */
#include "stages/stage30.h"

#include <string>

#include "framework/canvus_ui.h"
#include "framework/finish_managr.h"
#include "platform/animator.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "shell/lang_manager.h"
#include "shell/sound_controller.h"

// The kitten figure is chosen once, when the scene is made: a letter posted later in
// another stage does not change a street already on screen.
void Stage30Manager::Awake() {
    tapCat = false;
    tapnekos = false;
    tegamiCount = Prefs::GetInt("Tegami", 0);
    // Only a count of exactly 1 brings in cat1; 0, a missing key and anything above 1 keep cat.
    // anim3 must follow the figure left on screen, since OnTapTree sets its "OK".
    if (tegamiCount == 1) {
        cat->SetActive(false);
        anim3 = cat1->GetComponent<Animator>();
    } else {
        cat1->SetActive(false);
        anim3 = cat->GetComponent<Animator>();
    }
    matatabiText->text = IsJapanese() ? "またたび" : "cat powder";
}

void Stage30Manager::Start() {
    failno = 0;
    anim1 = parentCat->GetComponent<Animator>();
    anim2 = catWhite->GetComponent<Animator>();
    panel->SetActive(false);
    catsAfter->SetActive(false);
    nekojarasi->SetActive(false);
    storeOpen->SetActive(false);
    matatabi->SetActive(false);
}

void Stage30Manager::OntapStore() {
    PlaySE(26);
    storeOpen->SetActive(true);
    storeClose->SetActive(false);
}

void Stage30Manager::AttachMatatabiToDish() {
    PlaySE(0);
    matatabi->SetActive(true);
    catsBefore->SetActive(false);
    catsAfter->SetActive(true);
    nekojarasi->SetActive(true);
}

void Stage30Manager::OnTapTree() {
    // A second tap would push the tree another 100 along.
    if (tapCat) return;
    PlaySE(0);
    Tween::MoveBy(tree, {100, 0, 0}, 1);
    tapCat = true;
    anim3->SetBool("OK", true);
}

void Stage30Manager::OnTapneko(int no) {
    if (tapnekos) return;
    PlaySE(0);
    // Set before StartSequence, because the body of Fail runs at once up to its first wait and
    // reads failno for the animation name.
    failno = no;
    StartSequence(Fail());
    tapnekos = true;
}

void Stage30Manager::AttachNekojarasiToDenchu() { StartSequence(NekoJarasi()); }

void Stage30Manager::AttachHanaWtoDenchu() {
    PlaySE(0);
    StartSequence(HanaW());
}

void Stage30Manager::AttachHanaYtoDenchu() {
    PlaySE(0);
    StartSequence(HanaY());
}

void Stage30Manager::OnTapCat() {
    switch (failno) {
        case 0: finishManagr->failedGame11(); break;
        case 1: finishManagr->failedGame12(); break;
        case 2: finishManagr->failedGame13(); break;
        default: finishManagr->AllClearGame(); break;
    }
}

Sequence Stage30Manager::Fail() {
    // Tap number 1 gives k = 2: "Fail2" plays, cats[1] gets angry[1], and 2.2 s in OnTapCat
    // reports failedGame12.
    const int k = failno + 1;
    canvusUI->OffButton();
    panel->SetActive(true);
    anim1->SetBool("Fail" + std::to_string(k), true);
    co_await Wait(1.2);
    static const char* const angry[] = {
        "image/Cats/Cat_Kuro_ikari_nekojarasi",
        "image/Cats/Cat_mike_ikari_left",
        "image/Cats/Cat_Mike2_ikari_left",
    };
    if (k >= 1 && k <= 3) {
        cats[k - 1]->GetComponent<Image>()->SetSprite(angry[k - 1]);
        PlaySE(5);
    }
    co_await Wait(1);
    OnTapCat();
}

Sequence Stage30Manager::NekoJarasi() {
    canvusUI->OffButton();
    panel->SetActive(true);
    PlaySE(0);
    // Tested before the first wait, so the outcome is fixed as the teaser is hung: 3 s to the
    // clear, 7 s to the failure.
    if (tapCat) {
        anim1->SetBool("OK", true);
        co_await Wait(1);
        anim2->SetBool("OK", true);
        co_await Wait(2);
        finishManagr->AllClearGame();
        panel->SetActive(false);
    } else {
        anim1->SetBool("Fail6", true);
        co_await Wait(1);
        anim2->SetBool("Fail", true);
        co_await Wait(6);
        finishManagr->failedGame6();
        panel->SetActive(false);
    }
}

Sequence Stage30Manager::HanaW() { return Hana("Fail4"); }
Sequence Stage30Manager::HanaY() { return Hana("Fail5"); }

// param stays a bare pointer inside the sequence, so callers pass literals, which outlive it.
Sequence Stage30Manager::Hana(const char* param) {
    canvusUI->OffButton();
    panel->SetActive(true);
    anim1->SetBool(param, true);
    co_await Wait(1);
    PlaySE(0);
    catWhite->SetActive(false);
    co_await Wait(1.5);
    finishManagr->failedGame8();
    panel->SetActive(false);
}
