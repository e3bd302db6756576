#pragma once
// 2D colliders and trigger areas. Overlaps are tested every frame between active
// colliders; the trigger pass reports enter, stay and exit with the other object.
#include "platform/object.h"

class Collider2D : public Component {
public:
    enum class Shape { Box, Circle };
    Shape shape = Shape::Box;
    Vec2 offset;
    Vec2 boxSize{100, 100};
    float radius = 50;
    bool isTrigger = false;

    Collider2D();
    ~Collider2D() override;
    // World-space bounds (box) or centre and radius (circle).
    Vec2 WorldCentre() const;
    Vec2 WorldHalfExtents() const;
    float WorldRadius() const;
    bool Overlaps(const Collider2D& other) const;
    bool Contains(Vec2 world) const;
};

namespace Physics {
// Step 1 of the frame.
void TriggerPass();
// The scene is about to go: its overlaps end now, and both sides hear the exit.
void EndOverlapsIn(const Scene& scene);
// Whether the next trigger pass would report nothing: no contact now, and no trigger
// area overlapping another collider.
bool Quiet();
void Reset();
}  // namespace Physics
