/*
 * Builds scene objects by stacking helpers: Node creates and places the object, Picture and Rect
 * add an Image to it, and PictureButton, Cover and Backdrop refine those. Sizes are settled before
 * anything that depends on them, since a caption takes its width from its button. The returned
 * references are components on the new object, so callers reach the object itself through
 * gameObject.
 */
#include "scenes/kit.h"

#include <algorithm>

#include "platform/resources.h"

namespace Kit {
GameObject& Node(Scene& s, const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    GameObject& o = s.Create(name, parent);
    o.localPosition = Vec3(pos);
    o.size = size;
    return o;
}

GameObject& Layer(Scene& s, const std::string& name, int sortOrder) {
    GameObject& o = s.Create(name);
    o.AddComponent<Canvas>()->sortOrder = sortOrder;
    return o;
}

Image& Picture(Scene& s, const std::string& name, GameObject* parent, Vec2 pos, const std::string& sprite, Vec2 size,
               Color color) {
    GameObject& o = Node(s, name, parent, pos, size);
    Image* img = o.AddComponent<Image>();
    img->SetSprite(sprite);
    img->color = color;
    // The sprite's size applies when both sides are zero: {0, 50} stays as given, and without a
    // sprite the size stays zero.
    if (o.size.x == 0 && o.size.y == 0 && img->sprite) o.size = {img->sprite->width, img->sprite->height};
    return *img;
}

Image& Rect(Scene& s, const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, Color color) {
    GameObject& o = Node(s, name, parent, pos, size);
    Image* img = o.AddComponent<Image>();
    img->color = color;
    return *img;
}

// The smaller limit wins: a 560 x 180 button gives min(45, 67.2) = 45, a 240 x 120 one min(30,
// 28.8) = 28.8.
float CaptionMargin(Vec2 button) { return std::min(0.25f * button.y, 0.12f * button.x); }

Text& Label(Scene& s, const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, const std::string& text,
            int fontSize, Color color) {
    GameObject& o = Node(s, name, parent, pos, size);
    Text* t = o.AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    // The Button must already be on the parent when this runs, or the text is treated as an
    // ordinary label.
    if (parent && parent->GetComponent<Button>() && parent->size.x > 0) {
        // A button's caption keeps clear of the rounded ends, and a longer word (another
        // language's) is drawn smaller rather than over the edge.
        t->bestFit = true;
        // On a 560 x 180 button a full-width caption narrows to 560 - 2 * 45 = 470; one that is
        // narrower already keeps its width.
        o.size.x = std::min(o.size.x, parent->size.x - 2 * CaptionMargin(parent->size));
    }
    return *t;
}

Button& TapArea(Scene& s, const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, const std::string& op,
                std::function<void()> call) {
    GameObject& o = Node(s, name, parent, pos, size);
    Button* b = o.AddComponent<Button>();
    b->AddListener(op, std::move(call));
    return *b;
}

Button& PictureButton(Scene& s, const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                      const std::string& sprite, const std::string& op, std::function<void()> call,
                      const std::string& caption, int fontSize) {
    Image& img = Picture(s, name, parent, pos, sprite, size);
    Button* b = img.gameObject->AddComponent<Button>();
    b->AddListener(op, std::move(call));
    if (!caption.empty()) {
        // The size is read back from the object, not from the parameter, so a button sized by its
        // sprite still gets a proper caption width. CaptionOf finds the text by this "Text"
        // suffix.
        Text& t = Label(s, name + "Text", img.gameObject, {0, 0}, img.gameObject->size, caption, fontSize, Color::White());
        t.bold = true;
    }
    return *b;
}

Image& Cover(Scene& s, const std::string& name, GameObject* parent, Color color) {
    Image& img = Rect(s, name, parent, {0, 0}, {3000, 4000}, color);
    img.raycastTarget = true;
    img.extendToScreenEdges = true;
    return img;
}

Image& Backdrop(Scene& s, const std::string& name, GameObject* parent, const std::string& sprite) {
    Image& img = Picture(s, name, parent, {0, 0}, sprite, {1080, 1920});
    img.extendToScreenEdges = true;
    return img;
}

Collider2D& BoxCollider(GameObject& o, Vec2 size, bool isTrigger, Vec2 offset) {
    Collider2D* c = o.AddComponent<Collider2D>();
    c->boxSize = size;
    c->isTrigger = isTrigger;
    c->offset = offset;
    return *c;
}
}  // namespace Kit
