#pragma once
// A marker under the player's finger while it touches the screen. Kept across scenes.
#include "platform/math.h"
#include "platform/object.h"

class Image;
class Canvas;

class Mouse : public Component {
public:
    Image* Mouse_Image = nullptr;
    Canvas* canvas = nullptr;
    GameObject* canvasRect = nullptr;  // the layer's rectangle; its own object when empty
    Vec2 MousePos;

    static Mouse* instance;
    static Mouse* Instance() { return instance; }

    void Awake() override;
    void Start() override;
    void Update() override;
    bool Idle() const override;
    ~Mouse() override;

private:
    Vec2 Under() const;  // the pointer in the layer's rectangle
};
