// The save file reader: any bytes are a store or a reason it is not; a store that reads
// holds only keys and values the format allows.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "platform/prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::map<std::string, int> values;
    std::string why = Prefs::Decode(std::string(reinterpret_cast<const char*>(data), size), values);
    if (!why.empty() && !values.empty()) __builtin_trap();  // a refused file gives nothing
    for (const auto& [key, value] : values)
        for (unsigned char c : key)
            if (c <= ' ' || c == 0x7f) __builtin_trap();  // keys have no whitespace or control bytes
    return 0;
}
