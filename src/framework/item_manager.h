#pragma once
// A pick-up in the street: a tap hands its item to the item box.
#include "platform/object.h"

class ItemManager : public Component {
public:
    // The stage's ten item slots; what each stands for is fixed by the stage scene.
    enum class Item : int { object1, object2, object3, object4, object5, object6, object7, object8, object9, object10 };

    Item item = Item::object1;

    void OnTihs();
    // The smartphone: also records that it was picked up, in the flag its stage names.
    void OnSumahoTihs();
    ItemManager& SetsOnPickup(bool& flag);

private:
    // Steps 1 and 2 of a pick-up: the sound, and whether the box takes one more.
    bool BoxTakesIt();
    void HandOver();

    bool* pickedUp_ = nullptr;
};
