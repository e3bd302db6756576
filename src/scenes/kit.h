#pragma once
// Building blocks for scene builders: every helper creates a named object, places it in
// design units and returns the part the builder wires next.
#include <functional>
#include <string>

#include "platform/animator.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace Kit {
// A plain object (a group, a container).
GameObject& Node(Scene& s, const std::string& name, GameObject* parent = nullptr, Vec2 pos = {}, Vec2 size = {});
// A screen layer with a sort order.
GameObject& Layer(Scene& s, const std::string& name, int sortOrder);
// A picture; size {0,0} takes the sprite's natural size.
Image& Picture(Scene& s, const std::string& name, GameObject* parent, Vec2 pos, const std::string& sprite,
               Vec2 size = {}, Color color = {});
// A full-screen backdrop, 1080 x 1920: its top and bottom rows reach the edges of a
// screen taller than the design (sky above, road below), so no bars show there.
Image& Backdrop(Scene& s, const std::string& name, GameObject* parent, const std::string& sprite);
// A plain coloured rectangle.
Image& Rect(Scene& s, const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, Color color);
// A text. On a button (a parent with a Button) it is a caption: narrowed to the button's
// width less CaptionMargin on each side and drawn smaller where it would not fit.
Text& Label(Scene& s, const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, const std::string& text,
            int fontSize = 48, Color color = Color::Black());
// How far a caption keeps from a button's left and right edges (units).
float CaptionMargin(Vec2 buttonSize);
// A tap area bound to an operation: `op` is its label ("TapDoor", "GoGameStage(5)").
Button& TapArea(Scene& s, const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, const std::string& op,
                std::function<void()> call);
// A drawn button: a picture, an optional caption, bound to an operation.
Button& PictureButton(Scene& s, const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                      const std::string& sprite, const std::string& op, std::function<void()> call,
                      const std::string& caption = {}, int fontSize = 44);
// A covering panel: blocks every tap beneath it, on a screen of any height; transparent
// unless tinted.
Image& Cover(Scene& s, const std::string& name, GameObject* parent, Color color = Color::White(0));
// A trigger area or collider on an object.
Collider2D& BoxCollider(GameObject& o, Vec2 size, bool isTrigger, Vec2 offset = {});
}  // namespace Kit
