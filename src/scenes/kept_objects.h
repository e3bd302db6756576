#pragma once
// The objects that live for the whole run, placed in the title scene: sound, the touch
// marker, the two banners, the localization component, the language decision and the
// attribution connection. A title loaded again brings second copies of the kept ones,
// which remove themselves.
#include "platform/scene.h"

void BuildKeptObjects(Scene& s);
