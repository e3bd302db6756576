/*
 * Sets an image's sprite by resource path and runs a button's listeners in the order they were
 * added.
 */
#include "platform/ui.h"

#include "platform/resources.h"

void Image::SetSprite(const std::string& resourcePath) { sprite = Resources::LoadSprite(resourcePath); }
std::string Image::SpritePath() const { return sprite ? sprite->path : std::string(); }

void Button::AddListener(std::string label, std::function<void()> call) {
    onClick.push_back({std::move(label), std::move(call)});
}

void Button::Click() {
    // Copy: a handler may rebind or destroy this button.
    auto bindings = onClick;
    // A binding without a call is skipped here but can still supply the label.
    for (auto& b : bindings)
        if (b.call) b.call();
}

std::string Button::Label() const { return onClick.empty() ? std::string() : onClick.front().label; }
