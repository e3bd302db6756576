/*
 * Keeps a visible flag per banner kind, traces each Show and Hide, even a repeated one, and works
 * out where visible banners stand.
 */
#include "platform/services/banner.h"

#include "platform/trace.h"

namespace Banner {
namespace {
bool visible[2] = {false, false};
const char* Name(Kind k) { return k == Kind::Large ? "large" : "bottom"; }
}  // namespace
void Show(Kind kind, const std::string&) {
    visible[static_cast<int>(kind)] = true;
    Trace::Emit("banner", std::string(Name(kind)) + " show");
}
void Hide(Kind kind) {
    visible[static_cast<int>(kind)] = false;
    Trace::Emit("banner", std::string(Name(kind)) + " hide");
}
bool Visible(Kind kind) { return visible[static_cast<int>(kind)]; }
void Reset() { visible[0] = visible[1] = false; }

std::vector<Placed> OnScreen(const Rect& frame) {
    std::vector<Placed> out;
    // Pixels per device point: a frame 1080 wide gives 3, so the strip is 960 by 150 and starts 60
    // from the left edge.
    float dp = frame.w / 360.0f;
    auto place = [&](Kind k, float w, float h) {
        out.push_back({k, {frame.x + (frame.w - w * dp) / 2, frame.y, w * dp, h * dp}});
    };
    // The strip comes first so that drawing in list order puts the large banner over it.
    if (Visible(Kind::Bottom)) place(Kind::Bottom, 320, 50);
    if (Visible(Kind::Large)) place(Kind::Large, 300, 250);
    return out;
}
}  // namespace Banner
