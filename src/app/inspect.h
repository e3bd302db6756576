#pragma once
#include <string>
// `mewdrift inspect SCENE`: lists a scene's objects after its first frame.
int InspectScene(const std::string& scene);
