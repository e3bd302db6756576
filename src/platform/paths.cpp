/*
 * Works out the game's folders, each through a fixed order of fallbacks. For the data and assets
 * folders an explicit override wins over the environment, which wins over the built-in default.
 * Answers are worked out anew on each call, so a later override or a changed variable counts from
 * the next call, and no folder is created here.
 */
#include "platform/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace Paths {
namespace {
// Empty means not set, so passing an empty string to SetDataDir brings the usual search back.
std::string dataOverride;
std::string assetsOverride;

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string Home() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

// XDG base folders must be absolute; a relative value is ignored.
std::string XdgDir(const char* var, const char* fallbackUnderHome) {
    std::string base = Env(var);
    if (base.empty() || base.front() != '/') base = Home() + "/" + fallbackUnderHome;
    return (fs::path(base) / "mewdrift").string();
}

std::string InstalledAssets() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "";
    // A binary in /usr/local/bin looks in /usr/local/share/mewdrift. An empty result sends
    // AssetsDir on to its next choice.
    fs::path dir = (exe.parent_path() / ".." / "share" / "mewdrift").lexically_normal();
    return fs::is_directory(dir, ec) ? dir.string() : "";
}
}  // namespace

std::string DataDir() { return dataOverride.empty() ? XdgDir("XDG_DATA_HOME", ".local/share") : dataOverride; }

void SetDataDir(std::string dir) { dataOverride = std::move(dir); }

std::string AssetsDir() {
    if (!assetsOverride.empty()) return assetsOverride;
    if (std::string env = Env("MEWDRIFT_ASSETS"); !env.empty()) return env;
    if (std::string installed = InstalledAssets(); !installed.empty()) return installed;
#ifdef MEWDRIFT_SOURCE_ASSETS
    return MEWDRIFT_SOURCE_ASSETS;
#else
    return "assets";
#endif
}

void SetAssetsDir(std::string dir) { assetsOverride = std::move(dir); }

std::string ConfigDir() { return XdgDir("XDG_CONFIG_HOME", ".config"); }

}  // namespace Paths

std::string Paths::ScratchDir() {
    // Making files in a folder takes both write and search permission on it.
    auto usable = [](const char* dir) { return dir && dir[0] == '/' && ::access(dir, W_OK | X_OK) == 0; };
    const char* tmpdir = std::getenv("TMPDIR");
    // A TMPDIR that is set but unusable ends the search with an empty result; the later choices
    // are not tried.
    if (tmpdir && *tmpdir) return usable(tmpdir) ? tmpdir : "";
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); usable(run)) return run;
    if (usable("/dev/shm")) return "/dev/shm";
    std::error_code ec;
    std::string tmp = std::filesystem::temp_directory_path(ec).string();
    return ec ? "" : tmp;
}
