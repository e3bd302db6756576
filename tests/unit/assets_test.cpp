// Every picture the game loads by resource path must ship as an SVG that SDL2_image
// can rasterize, and no SVG in the tree may be broken or pull in outside files.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = MEWDRIFT_SOURCE_ASSETS;

std::vector<std::string> NamedResourcePaths() {
  std::vector<std::string> paths = {
      "UI/previous-game",
      "UI/previous-game_eng",
      "UI/clear_bad_post",
      "UI/clear_bad_post_eng",
      "image/stage",
      "image/haikei_night",
      "image/moji_stop",
      "image/moji_hart",
      "image/moji_star",
      "image/Cats/Cat_kuro_ikari",
      "image/Cats/Cat_siro_ikari_left",
      "image/Cats/Cat_mike_ikari_left",
      "image/Cats/Cat_Mike2_ikari_left",
      "image/Cats/Cat_Kuro_ikari_nekojarasi",
      "image/Cats/cat_Nezumi_ikari",
      "image/Cats/Cat_Ch6_sleep",
      "image/Cats/cat_P_tankobu",
      "image/Cats/Cat_P4_left",
      "image/Cats/Fail_Mike2",
      "image/End/clear",
      "image/End/fail16",
      "image/End/fail17",
      "image/End/fail19",
      "image/End/fail20",
      "image/End/failKuro",
      "UI/kit/white",
  };
  for (int k = 1; k <= 15; ++k) paths.push_back("image/End/fail" + std::to_string(k));
  for (int s = 1; s <= 30; ++s) paths.push_back("Stage/stage" + std::to_string(s));
  return paths;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Loads the file with SDL2_image and reports what is wrong with it, empty when fine.
std::string Problem(const fs::path& file) {
  const std::string text = ReadAll(file);
  if (text.find("<image") != std::string::npos) return "embeds a raster image";
  if (text.find("href") != std::string::npos) return "refers to another file";
  SDL_Surface* surface = IMG_Load(file.c_str());
  if (surface == nullptr) return std::string("IMG_Load failed: ") + IMG_GetError();
  const bool empty = surface->w <= 0 || surface->h <= 0;
  SDL_FreeSurface(surface);
  return empty ? "rasterizes to an empty surface" : "";
}

// Loading is checked below for every file, so this one only needs the names.
TEST(AssetsTest, EveryNamedResourceShipsAsSvg) {
  for (const std::string& name : NamedResourcePaths()) {
    EXPECT_TRUE(fs::is_regular_file(kAssets / (name + ".svg"))) << name << ".svg is missing";
  }
}

TEST(AssetsTest, EverySvgUnderAssetsLoads) {
  int seen = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
    if (entry.path().extension() != ".svg") continue;
    ++seen;
    EXPECT_EQ(Problem(entry.path()), "") << fs::relative(entry.path(), kAssets).string();
  }
  EXPECT_GT(seen, 0) << "no SVG found under " << kAssets.string();
}

}  // namespace
