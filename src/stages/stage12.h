#pragma once
// Stage 12: a street of two rooms. The meat store opens with the key, the vegetable store
// with a tap, a small tree slides aside, a dog sits by its dish. The kitten wants the fish
// on its dish; a peach or a tomato there, or a tap on the dog, fails the stage.
#include <array>

#include "platform/object.h"

class Animator;
class CanvusUI;
class FinishManagr;

class Stage12Manager : public Component {
public:
    FinishManagr* finishManagr = nullptr;
    CanvusUI* canvusUI = nullptr;
    GameObject* storeNikuOpen = nullptr;
    GameObject* storeNikuClose = nullptr;
    GameObject* storeYasaiOpen = nullptr;
    GameObject* storeYasaiClose = nullptr;
    std::array<GameObject*, 3> foods{};  // on the cat's dish: 0 peach, 1 tomato, 2 fish
    GameObject* bone = nullptr;          // on the dog's dish
    GameObject* tree = nullptr;
    GameObject* dogButton = nullptr;     // the tap area on the dog
    GameObject* cat = nullptr;           // at the dish: "OK", "Fail"
    GameObject* dog = nullptr;           // "Dog", "Fail"
    GameObject* parentCat = nullptr;     // the cat group: "OK", "Fail1", "Fail2", "Fail4"
    GameObject* catClear = nullptr;
    GameObject* panel = nullptr;

    void Start() override;
    void OnTapYasaiStore();
    void OntapTree();
    void AttchKeyToStore();
    void OnTapDog();
    void AttchBoneToSaraD();
    void AttchMomoToSara();
    void AttchtomatoToSara();
    void AttchSakanaToSara();  // the same as the fish's own use; nothing calls it
    Sequence OK();             // the fish on the cat's dish

private:
    Sequence Dog();
    Sequence TapDog();
    Sequence Fail1();
    Sequence Fail2();
    Sequence WrongFood(const char* param, int food);

    bool moveTree = false;
    bool tappingDog = false;
    Animator* anim1 = nullptr;
    Animator* anim2 = nullptr;
    Animator* anim3 = nullptr;
};
