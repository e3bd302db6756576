#pragma once
// User-interface parts: layers with sort order, images, texts and buttons.
#include <functional>
#include <string>
#include <vector>

#include "platform/object.h"

// A screen layer: its objects draw above every layer of lower sort order.
class Canvas : public Component {
public:
    int sortOrder = 0;
};

struct Sprite;

class Image : public Component {
public:
    const Sprite* sprite = nullptr;
    Color color;
    bool raycastTarget = false;  // a blocking image (covering panels, overlays) swallows presses
    bool preserveAspect = false;
    // A full-screen backdrop: its top row is also stretched up to the top of the screen and
    // its bottom row down to the bottom (a plain colour fills the column), so a screen
    // taller than the design shows more street, not bars. Blocking, it blocks that column.
    bool extendToScreenEdges = false;
    void SetSprite(const std::string& resourcePath);
    std::string SpritePath() const;
};

class Text : public Component {
public:
    enum class Align { UpperLeft, UpperCenter, MiddleLeft, MiddleCenter, MiddleRight, LowerCenter };
    std::string text;
    int fontSize = 48;
    Color color = Color::Black();
    Align alignment = Align::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    // A caption (a button's label): never wrapped, its font made smaller where the text
    // would be wider than its box. Drawing only: the text and its size stay as set.
    bool bestFit = false;
};

class Button : public Component {
public:
    struct Binding {
        std::string label;  // the operation it calls, "TapDoor", "GoGameStage(5)"
        std::function<void()> call;
    };
    std::vector<Binding> onClick;
    bool interactable = true;
    void AddListener(std::string label, std::function<void()> call);
    void Click();
    std::string Label() const;  // the first binding's label
};
