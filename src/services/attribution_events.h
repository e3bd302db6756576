#pragma once
// Named events for the install-attribution service, and the component that connects it.
#include <string>

#include "platform/object.h"

// Sends one event. The key went to the service with Connect; it never goes into a log.
void SendEvent(const std::string& name);
// "JP_" + name in Japanese, "EN_" + name otherwise.
void SendLangEvent(const std::string& name);

class AttributionSetting : public Component {
public:
    void Start() override;
    void OnApplicationPause(bool paused) override;
};
