// settings.ini: any bytes leave every key at a valid value; the attribution key is
// either absent or well formed, and never printed.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/settings.h"
#include "platform/trace.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Trace::SetSink(nullptr);
    Trace::Clear();
    Settings::LoadText(std::string(reinterpret_cast<const char*>(data), size));
    for (const char* which : {"privacy", "social", "messaging", "web", "previous-game", "store"}) {
        std::string a = Settings::Address(which);
        for (char& c : a) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));  // schemes ignore case
        if (a.rfind("https://", 0) != 0 && a.rfind("http://", 0) != 0) __builtin_trap();
    }
    std::string key = Settings::Get("attribution_key");
    if (!key.empty())
        for (const auto& line : Trace::Lines())
            if (line.find(key) != std::string::npos) __builtin_trap();
    return 0;
}
