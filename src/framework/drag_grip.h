#pragma once
// The press-and-drag protocol every draggable object shares: the object follows the
// pointer with the offset it was grabbed at, at the depth it had when pressed.
#include "platform/object.h"

class DragGrip : public Component {
public:
    bool TakesPointer() const override { return true; }

protected:
    // Remembers the press; `keepHome` leaves objectPositon as it is (a fixed home position).
    void Grab(bool keepHome = false);
    void Follow();
    void SnapBack();

    Vec3 screenPoint;    // the object in screen space at the press; z is the drag's depth
    Vec3 offset;         // object minus pointer, in world space, fixed at the press
    Vec3 objectPositon;  // where a refused release puts the object back
};
