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
}  // namespace Banner
