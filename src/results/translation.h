#pragma once
// The two ways out of the endings, for authored buttons and animation events. No sound.
#include "platform/object.h"

class Translation : public Component {
public:
    void goScene();      // to the normal route's clear scene
    void goTrueScene();  // to the letter route's clear scene
};
