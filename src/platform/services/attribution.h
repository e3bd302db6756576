#pragma once
// The install-attribution service: connect once, then send named events. The local
// service appends each event to events.log in the data folder. The API key goes with
// every call to the service and never into the trace, the log or events.log.
#include <string>

namespace Attribution {
void Connect(const std::string& apiKey);
bool Connected();
void Send(const std::string& eventName);
void Reset();
}  // namespace Attribution
