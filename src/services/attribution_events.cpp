/*
 * Passes event names to the attribution service, reading the language at each send, and connects
 * the service at start and again whenever a pause ends.
 */
#include "services/attribution_events.h"

#include "platform/services/attribution.h"
#include "platform/settings.h"
#include "shell/lang_manager.h"

void SendEvent(const std::string& name) { Attribution::Send(name); }
void SendLangEvent(const std::string& name) { SendEvent((IsJapanese() ? "JP_" : "EN_") + name); }

void AttributionSetting::Start() { Attribution::Connect(Settings::Get("attribution_key")); }
void AttributionSetting::OnApplicationPause(bool paused) {
    if (!paused) Attribution::Connect(Settings::Get("attribution_key"));
}
