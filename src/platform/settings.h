#pragma once
// The maker's account values and outside addresses: built-in placeholders, then
// $XDG_CONFIG_HOME/mewdrift/settings.ini, then MEWDRIFT_<KEY> environment variables
// (the variable wins). docs/settings.md lists every key.
#include <string>

class Settings {
public:
    // Resets to the defaults and reads the file and the environment again.
    static void Load();
    // The value of a key ("" for the attribution key when there is none).
    static std::string Get(const std::string& key);
    // Overrides one key, validated as if it came from the file (tests).
    static void Set(const std::string& key, const std::string& value);
    // For logs and screens: "…" and at most the last four characters; "" when unset.
    static std::string Masked(const std::string& key);
    // The outside address for a trace url word: privacy social messaging web previous-game store.
    static std::string Address(const std::string& which);
    static std::string FilePath();
    // Resets to the defaults and reads settings.ini's text (no file, no environment).
    static void LoadText(const std::string& text);
};
