#pragma once
#include <string>
// `mewdrift shots DIR`: renders every scene of the build list to DIR.
int RunShots(const std::string& dir);
