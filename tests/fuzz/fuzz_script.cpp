// The script language: any bytes, line by line, parse to a line or a clear error.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    for (int number = 1; start <= text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string raw = text.substr(start, end - start);
        auto first = raw.find_first_not_of(" \t\r");
        if (first != std::string::npos && raw[first] != '#') {
            ScriptLine line;
            std::string error;
            if (!ParseLine(raw, number, line, error) && error.empty()) __builtin_trap();  // a refusal says why
        }
        start = end + 1;
    }
    return 0;
}
