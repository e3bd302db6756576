#include "platform/window/fonts.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "platform/paths.h"
#include "platform/window/sprite_file_cache.h"

namespace Fonts {
namespace {
constexpr const char* kFamily = "Noto Sans CJK JP";

struct Found {
    std::string file;
    int index = 0;
    bool right = false;  // the game's own family (and weight, for bold)
};

struct State {
    std::thread thread;
    bool started = false;
    std::atomic<bool> searched{false};
    Found found[2];
    TTF_Font* faces[2] = {nullptr, nullptr};
    bool fakeBold = false;
    int size[2] = {0, 0};
    std::string note;  // logged on the main thread once the search is over
    bool noted = false;
    std::string cacheFile;  // found on the main thread: the search touches no other static
#ifdef __EMSCRIPTEN__
    std::vector<char> bytes[2];  // the faces' files, which FreeType reads from as long as they are open
#endif
};
State& S() {
    static State* s = new State;  // faces outlive every static destructor
    return *s;
}

long FileSize(const std::string& file) {
    struct stat st;
    return ::stat(file.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

#ifdef __EMSCRIPTEN__
// The page carries the two faces, cut down to the game's characters, with its data.
Found Match(bool bold) {
    Found f;
    f.file = Paths::AssetsDir() + (bold ? "/fonts/NotoSansCJKjp-Bold.otf" : "/fonts/NotoSansCJKjp-Regular.otf");
    f.right = FileSize(f.file) > 0;
    if (!f.right) f.file.clear();
    return f;
}
#else
std::string CacheFile() { return S().cacheFile; }

// The remembered files, when both still exist with the same size.
bool ReadCache(Found out[2]) {
    std::string file = CacheFile();
    if (file.empty()) return false;
    std::ifstream in(file);
    std::string line;
    if (!std::getline(in, line) || line != "mewdrift-fonts 1") return false;
    for (int i = 0; i < 2; ++i) {
        std::string kind;
        long size = 0;
        if (!std::getline(in, line)) return false;
        std::istringstream ls(line);
        if (!(ls >> kind >> out[i].index >> size) || kind != (i ? "bold" : "regular")) return false;
        ls.get();
        std::getline(ls, out[i].file);
        if (out[i].file.empty() || FileSize(out[i].file) != size) return false;
        out[i].right = true;
    }
    return true;
}

void WriteCache(const Found f[2]) {
    std::string file = CacheFile();
    if (file.empty()) return;
    std::string tmp = file + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << "mewdrift-fonts 1\n";
        for (int i = 0; i < 2; ++i)
            out << (i ? "bold " : "regular ") << f[i].index << ' ' << FileSize(f[i].file) << ' ' << f[i].file << '\n';
        if (!out.flush()) return;
    }
    std::rename(tmp.c_str(), file.c_str());
}

Found Match(bool bold) {
    Found f;
    FcPattern* p = FcPatternCreate();
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
    FcPatternAddInteger(p, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult result;
    FcPattern* m = FcFontMatch(nullptr, p, &result);
    FcPatternDestroy(p);
    if (!m) return f;
    FcChar8* file = nullptr;
    if (FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch && file) f.file = reinterpret_cast<char*>(file);
    FcPatternGetInteger(m, FC_INDEX, 0, &f.index);
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(m, FC_FAMILY, i, &family) == FcResultMatch; ++i)
        if (std::string(reinterpret_cast<char*>(family)) == kFamily) f.right = true;
    int weight = 0;
    if (bold && (FcPatternGetInteger(m, FC_WEIGHT, 0, &weight) != FcResultMatch || weight < FC_WEIGHT_BOLD))
        f.right = false;
    FcPatternDestroy(m);
    return f;
}
#endif

#ifndef __EMSCRIPTEN__
// Where Debian's fonts-noto-cjk puts the two faces (the first of each collection is the
// Japanese one). Tried before fontconfig on a first start: reading its configuration and
// every font folder's cache takes longer than opening the faces.
constexpr const char* kPackaged[2] = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                      "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"};

bool OpenPackaged(State& s) {
    TTF_Font* faces[2] = {nullptr, nullptr};
    bool right = true;
    for (int i = 0; i < 2 && right; ++i) {
        faces[i] = FileSize(kPackaged[i]) > 0 ? TTF_OpenFontIndex(kPackaged[i], 32, 0) : nullptr;
        const char* family = faces[i] ? TTF_FontFaceFamilyName(faces[i]) : nullptr;
        const char* style = faces[i] ? TTF_FontFaceStyleName(faces[i]) : nullptr;
        right = family && style && std::string(family) == kFamily && std::string(style) == (i ? "Bold" : "Regular");
    }
    if (!right) {
        for (TTF_Font* f : faces)
            if (f) TTF_CloseFont(f);
        return false;
    }
    for (int i = 0; i < 2; ++i) {
        s.found[i] = {kPackaged[i], 0, true};
        s.faces[i] = faces[i];
        s.size[i] = 32;
    }
    WriteCache(s.found);
    return true;
}
#endif

void Search(State& s) {
#ifdef __EMSCRIPTEN__
    s.found[0] = Match(false);
    s.found[1] = Match(true);
#else
    if (!ReadCache(s.found) && !OpenPackaged(s)) {
        if (FcInit()) {
            s.found[0] = Match(false);
            s.found[1] = Match(true);
        }
        if (s.found[0].right && s.found[1].right) WriteCache(s.found);
    }
#endif
    for (int i = 0; i < 2; ++i) {
        const Found& f = s.found[i];
        // Not again when open already; a bold stand-in: emboldened regular instead.
        if (s.faces[i] || f.file.empty() || (i == 1 && !f.right)) continue;
#ifdef __EMSCRIPTEN__
        // From memory: FreeType reads a face in many small pieces, each a call out to the
        // page's file system when it comes through a file.
        std::ifstream in(f.file, std::ios::binary | std::ios::ate);
        s.bytes[i].resize(in ? static_cast<std::size_t>(in.tellg()) : 0);
        if (!in.seekg(0).read(s.bytes[i].data(), static_cast<std::streamsize>(s.bytes[i].size()))) s.bytes[i].clear();
        if (!s.bytes[i].empty())
            s.faces[i] = TTF_OpenFontIndexRW(SDL_RWFromConstMem(s.bytes[i].data(), static_cast<int>(s.bytes[i].size())),
                                             1, 32, f.index);
#else
        s.faces[i] = TTF_OpenFontIndex(f.file.c_str(), 32, f.index);
#endif
        s.size[i] = 32;
    }
    if (!s.faces[0]) std::swap(s.faces[0], s.faces[1]);
    if (!s.faces[0]) {
        s.note = std::string("no font for texts (") + kFamily + " is not installed: Debian fonts-noto-cjk); texts are not drawn";
    } else if (!s.found[0].right) {
        s.note = std::string(kFamily) + " is not installed (Debian fonts-noto-cjk); texts use " + s.found[0].file;
    }
    s.fakeBold = !s.faces[1];
    s.searched = true;
}

void Ready() {
    State& s = S();
    Prefetch();
    if (s.thread.joinable()) s.thread.join();
    if (!s.noted) {
        s.noted = true;
        if (!s.note.empty()) (s.faces[0] ? Log::Warning(s.note) : Log::Error(s.note));
    }
}
}  // namespace

void Prefetch() {
    State& s = S();
    if (s.started) return;
    s.started = true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        s.note = std::string("cannot start the font renderer: ") + TTF_GetError() + "; texts are not drawn";
        s.searched = true;
        return;
    }
    std::string sprites = SpriteFileCache::Folder();
    s.cacheFile = sprites.empty() ? "" : std::filesystem::path(sprites).parent_path().string() + "/fonts";
#ifdef __EMSCRIPTEN__
    Search(s);  // no threads in the page; the faces are in memory already
#else
    s.thread = std::thread([&s] { Search(s); });
#endif
}

bool Searching() {
    State& s = S();
    return s.started && !s.searched;
}

void Wait() { Ready(); }

void Settle() {
    State& s = S();
    if (s.thread.joinable()) s.thread.join();
}

TTF_Font* Face(bool bold, int pixelSize) {
    Ready();
    State& s = S();
    int i = bold && !s.fakeBold ? 1 : 0;
    TTF_Font* f = s.faces[i];
    if (!f) return nullptr;
    if (s.fakeBold && i == 0) TTF_SetFontStyle(f, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    pixelSize = std::max(1, pixelSize);
    if (s.size[i] != pixelSize) {
        TTF_SetFontSize(f, pixelSize);
        s.size[i] = pixelSize;
    }
    return f;
}

std::string RegularFile() {
    Ready();
    return S().faces[0] ? S().found[0].file : "";
}
}  // namespace Fonts
