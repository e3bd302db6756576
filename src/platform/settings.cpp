/*
 * Keeps one string per known key in a map shared by the whole process, starting from a fixed table
 * of defaults. Load lays the file and then the environment over them, LoadText lays only the given
 * text, and Set changes a single key. Values from all these sources pass through Apply, which
 * checks them by the key's kind before storing; the defaults go in unchecked.
 */
#include "platform/settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>

#include "platform/log.h"
#include "platform/paths.h"

namespace {

// The kind decides which check Apply makes and what a refused value leaves behind: a Secret ends
// up empty, while an Id or Address keeps what it had.
enum class Kind { Id, Secret, Address };

struct Entry {
    const char* key;
    Kind kind;
    const char* def;
};

// Placeholders stand in for the maker's accounts; docs/settings.md describes each key.
constexpr Entry kEntries[] = {
    {"ads_game_id", Kind::Id, "0000000"},
    {"ads_game_id_result", Kind::Id, "0000001"},
    {"banner_unit_jp", Kind::Id, "jp-banner-0000"},
    {"banner_unit_large", Kind::Id, "banner-large-0000"},
    {"banner_unit_bottom", Kind::Id, "banner-bottom-0000"},
    {"attribution_key", Kind::Secret, ""},
    {"url_privacy", Kind::Address, "https://example.com/mewdrift/privacy"},
    {"url_social", Kind::Address, "https://example.com/mewdrift/social"},
    {"url_messaging", Kind::Address, "https://example.com/mewdrift/messaging"},
    {"url_web", Kind::Address, "https://example.com/mewdrift"},
    {"url_previous_game", Kind::Address, "https://example.com/mewdrift/previous-game"},
    {"url_store", Kind::Address, "https://example.com/mewdrift/store"},
};

const Entry* Find(std::string_view key) {
    for (const Entry& e : kEntries)
        if (key == e.key) return &e;
    return nullptr;
}

// Filled with the defaults on first use, so Get and Set work even before Load.
std::map<std::string, std::string>& Values() {
    static std::map<std::string, std::string> values = [] {
        std::map<std::string, std::string> v;
        for (const Entry& e : kEntries) v[e.key] = e.def;
        return v;
    }();
    return values;
}

// The bounds refuse the space (0x20) and DEL (0x7f), and as unsigned char the bytes of non-ASCII
// text are refused too. An empty string passes, so callers check the length themselves.
bool Printable(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; });
}

bool ValidSecret(std::string_view s) {
    return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

bool ValidAddress(std::string_view s) {
    std::string lower(s.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::size_t hostAt = lower.starts_with("https://") ? 8 : lower.starts_with("http://") ? 7 : 0;
    if (hostAt == 0 || s.size() <= hostAt || s.size() > 2048 || !Printable(s)) return false;
    char first = s[hostAt];
    return first != '/' && first != '?' && first != '#';
}

// Only names shaped like ours are echoed, so a pasted secret never reaches the log.
bool SafeToPrint(std::string_view key) {
    return std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Messages name the key and the source but leave out the refused value, so a mistyped secret is
// not logged.
void Apply(const Entry& e, const std::string& value, const std::string& source) {
    std::string& slot = Values()[e.key];
    switch (e.kind) {
        case Kind::Secret:
            if (value.empty() || ValidSecret(value)) {
                slot = value;
            } else {
                slot.clear();
                Log::Error(std::string("The ") + e.key + " from " + source +
                           " is not 32 upper-case letters and digits; attribution is off");
            }
            return;
        case Kind::Address:
            if (ValidAddress(value)) {
                slot = value;
            } else {
                Log::Error(std::string("The ") + e.key + " from " + source +
                           " is not an http or https address; keeping " + slot);
            }
            return;
        case Kind::Id:
            if (!value.empty() && value.size() <= 128 && Printable(value)) {
                slot = value;
            } else {
                Log::Error(std::string("The ") + e.key + " from " + source +
                           " is empty or has spaces or control characters; keeping " + slot);
            }
            return;
    }
}

std::string Trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return "";
    // Something other than blanks exists by now, so e is at least b. For two spaces, "a b" and a
    // carriage return, b is 2, e is 4 and 3 characters remain.
    std::size_t e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

void ReadLines(std::istream& in) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string text = Trim(line);
        // Section headers are skipped like comments, so a key means the same under each of them. A
        // # later in the line belongs to the value.
        if (text.empty() || text[0] == '#' || text[0] == ';' || text[0] == '[') continue;
        std::string where = "settings.ini line " + std::to_string(number);
        std::size_t eq = text.find('=');
        if (eq == std::string::npos) {
            Log::Warning(where + " is not \"key = value\"; ignored");
            continue;
        }
        // Only the first = splits the line: "k = a=b" gives the key k and the value a=b.
        std::string key = Trim(std::string_view(text).substr(0, eq));
        std::string value = Trim(std::string_view(text).substr(eq + 1));
        // The size check keeps a lone quote, which is both front and back, from passing as a pair.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        const Entry* e = Find(key);
        if (!e) {
            Log::Warning(where + " has an unknown key" + (SafeToPrint(key) ? " " + key : std::string()) +
                         "; ignored");
            continue;
        }
        Apply(*e, value, where);
    }
}

void ReadFile(const std::string& path) {
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (ec || status.type() == std::filesystem::file_type::not_found) return;  // the defaults and the environment
    // A FIFO or a folder in its place would block or fail the read: say so and leave it.
    if (status.type() != std::filesystem::file_type::regular || std::filesystem::file_size(path, ec) > (1 << 20)) {
        // A failed size query ends here too, because file_size then returns its largest value. A
        // file of exactly 1048576 bytes is still read.
        Log::Warning(path + " is not a settings file (not a regular file of a sensible size); using the defaults");
        return;
    }
    std::ifstream in(path);
    if (!in) {
        Log::Warning("cannot read " + path + "; using the defaults");
        return;
    }
    ReadLines(in);
    // getline stops the same way at the end of the file and on a read error; bad() tells them
    // apart. Lines already read stay applied.
    if (in.bad()) Log::Warning("Could not read all of " + path);
}

std::string EnvName(const char* key) {
    std::string name = "MEWDRIFT_";
    // url_web becomes MEWDRIFT_URL_WEB. The inner cast matters because toupper is undefined for
    // negative char values.
    for (const char* p = key; *p; ++p) name += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    return name;
}

}  // namespace

void Settings::Load() {
    for (const Entry& e : kEntries) Values()[e.key] = e.def;
    ReadFile(FilePath());
    for (const Entry& e : kEntries) {
        std::string name = EnvName(e.key);
        const char* v = std::getenv(name.c_str());
        // A variable set to an empty string counts as unset, so it cannot clear a value from the
        // file.
        if (v && *v) Apply(e, v, name);
    }
}

void Settings::LoadText(const std::string& text) {
    for (const Entry& e : kEntries) Values()[e.key] = e.def;
    std::istringstream in(text);
    ReadLines(in);
}

std::string Settings::Get(const std::string& key) {
    if (!Find(key)) {
        Log::Error("There is no setting named " + key);
        return "";
    }
    // Find has vouched for the key, so [] cannot add a new entry here.
    return Values()[key];
}

void Settings::Set(const std::string& key, const std::string& value) {
    const Entry* e = Find(key);
    if (!e) {
        Log::Error("There is no setting named " + key);
        return;
    }
    Apply(*e, value, "an override");
}

std::string Settings::Masked(const std::string& key) {
    std::string v = Get(key);
    if (v.empty()) return "";
    // Short values would be given away whole by their last four characters.
    return v.size() < 8 ? "…" : "…" + v.substr(v.size() - 4);
}

std::string Settings::Address(const std::string& which) {
    std::string key = "url_" + which;
    // Trace words use dashes and keys use underscores: previous-game becomes url_previous_game.
    std::replace(key.begin(), key.end(), '-', '_');
    return Get(key);
}

std::string Settings::FilePath() { return Paths::ConfigDir() + "/settings.ini"; }
