#pragma once
// The trace: one line per observable effect, "<seconds> <kind> <args>".
// Scripts and tests read it back; the runtime prints it unless told to be quiet.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Trace {

// Appends "<now> kind args" (args may be empty).
void Emit(std::string_view kind, std::string_view args = {});

// A string in double quotes with C escapes, as the trace writes strings.
std::string Quote(std::string_view s);

const std::vector<std::string>& Lines();
void Clear();
// Where lines go as they are made (standard output by default; empty to keep them only in memory).
void SetSink(std::function<void(const std::string&)> sink);
// While disabled nothing is recorded (setting up a store before the app starts).
void SetEnabled(bool enabled);
// The clock the trace stamps lines with (the runtime's frame time).
void SetClock(std::function<double()> clock);

}  // namespace Trace
