#pragma once
// Counts result-scene visits; every third one adds the video advert scene on top.
#include <string>

#include "platform/object.h"

class AdCount : public Component {
public:
    void Start() override;  // after EndSceneManager has shown the large banner

private:
    int Unicount = 0;
    std::string UnicountSceneKey = "UnicountScene";
};
