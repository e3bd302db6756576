#pragma once
// Slides its object out by 200 units and back on successive taps.
#include "platform/object.h"

class OnMove : public Component {
public:
    void MoveRight();
    void MoveLeft();

private:
    bool moveRight = false;
    bool moveLeft = false;
};
