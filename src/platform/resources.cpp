#include "platform/resources.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <regex>

#include "platform/log.h"
#include "platform/paths.h"

namespace Resources {
namespace {
std::map<std::string, std::unique_ptr<Sprite>> cache;

// Reads the width and height attributes of the root <svg> element.
void ReadSize(Sprite& s) {
    std::ifstream in(s.file);
    std::string head(2048, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    auto pos = head.find("<svg");
    if (pos == std::string::npos) return;
    auto end = head.find('>', pos);
    std::string tag = head.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    auto attr = [&](const char* name) -> float {
        std::regex re(std::string("\\s") + name + "\\s*=\\s*\"([0-9.]+)");
        std::smatch m;
        if (std::regex_search(tag, m, re)) return std::strtof(m[1].str().c_str(), nullptr);
        return 0;
    };
    s.width = attr("width");
    s.height = attr("height");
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
    return cache.emplace(path, std::move(s)).first->second.get();
}

bool Exists(const std::string& path) {
    std::ifstream probe(Paths::AssetsDir() + "/" + path + ".svg");
    return static_cast<bool>(probe);
}

void ClearCache() { cache.clear(); }
}  // namespace Resources
