/*
 * Finds a sprite's SVG file under the assets folder, reads its natural size from the start of the
 * file and keeps the result by path. LoadSprite fills an entry on the first request and ReadSize
 * scans the root tag for it, while Exists only tries to open the file and leaves the cache alone.
 */
#include "platform/resources.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string_view>

#include "platform/log.h"
#include "platform/paths.h"

namespace Resources {
namespace {
std::map<std::string, std::unique_ptr<Sprite>> cache;

// The number that name="... starts with inside the root <svg> tag (the name after
// whitespace, spaces allowed around '='), or 0. Plain scanning: this runs for every sprite.
float Attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // The whitespace check stops "width" from matching inside "stroke-width"; the loop then
        // goes on to the next match.
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '"') continue;
        std::size_t start = ++i;
        while (i < tag.size() && (std::isdigit(static_cast<unsigned char>(tag[i])) || tag[i] == '.')) ++i;
        // A value with no leading digit or dot is passed over. For width="12.5px" the scan stops
        // at 'p' and gives 12.5.
        if (i == start) continue;
        return std::strtof(std::string(tag.substr(start, i - start)).c_str(), nullptr);
    }
    return 0;
}

// Reads the width and height attributes of the root <svg> element.
void ReadSize(Sprite& s) {
    std::ifstream in(s.file);
    // The tag has to begin within the first 2048 bytes, otherwise the size stays 0 x 0.
    std::string head(2048, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    auto pos = head.find("<svg");
    if (pos == std::string::npos) return;
    auto end = head.find('>', pos);
    std::string_view tag = std::string_view(head).substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    s.width = Attribute(tag, "width");
    s.height = Attribute(tag, "height");
}
}  // namespace

const Sprite* LoadSprite(const std::string& path) {
    auto it = cache.find(path);
    if (it != cache.end()) return it->second.get();
    auto s = std::make_unique<Sprite>();
    s->path = path;
    s->file = Paths::AssetsDir() + "/" + path + ".svg";
    std::ifstream probe(s->file);
    if (!probe) {
        s->missing = true;
        Log::Error("missing sprite \"" + path + "\"");
    } else {
        probe.close();
        ReadSize(*s);
    }
    // Missing sprites are stored too, which keeps the error to one line per path. The returned
    // pointer holds until ClearCache, because the map owns the Sprite through a unique_ptr.
    return cache.emplace(path, std::move(s)).first->second.get();
}

bool Exists(const std::string& path) {
    std::ifstream probe(Paths::AssetsDir() + "/" + path + ".svg");
    return static_cast<bool>(probe);
}

void ClearCache() { cache.clear(); }
}  // namespace Resources
