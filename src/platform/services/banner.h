#pragma once
// Banner adverts: the large (medium rectangle) one and the bottom strip.
#include <string>

namespace Banner {
enum class Kind { Large, Bottom };
// unitId names the banner unit from the settings; it is not traced.
void Show(Kind kind, const std::string& unitId);
void Hide(Kind kind);
bool Visible(Kind kind);
void Reset();
}  // namespace Banner
