// The natural size of a sprite comes from its root <svg> tag's width and height. The
// reader scans instead of matching a regular expression (it runs for every sprite
// loaded); the expression it replaced is kept here as the reference, over every asset.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "platform/paths.h"
#include "platform/resources.h"

namespace {
namespace fs = std::filesystem;

float ByExpression(const std::string& file, const char* name) {
    std::ifstream in(file);
    std::string head(2048, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    auto pos = head.find("<svg");
    if (pos == std::string::npos) return 0;
    auto end = head.find('>', pos);
    std::string tag = head.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    std::regex re(std::string("\\s") + name + "\\s*=\\s*\"([0-9.]+)");
    std::smatch m;
    return std::regex_search(tag, m, re) ? std::strtof(m[1].str().c_str(), nullptr) : 0;
}

TEST(SpriteSize, AgreesWithTheRegularExpressionOnEveryAsset) {
    fs::path root = Paths::AssetsDir();
    int checked = 0;
    for (auto& e : fs::recursive_directory_iterator(root)) {
        if (e.path().extension() != ".svg") continue;
        std::string path = fs::relative(e.path(), root).replace_extension().string();
        const Sprite* s = Resources::LoadSprite(path);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->width, ByExpression(e.path().string(), "width")) << path;
        EXPECT_EQ(s->height, ByExpression(e.path().string(), "height")) << path;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}
}  // namespace
