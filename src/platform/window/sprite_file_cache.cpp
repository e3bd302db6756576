/*
 * Keeps rasterized ARGB pixels on disk as run-coded words and hands them back a band of rows at a
 * time. Callers hash the source file, turn hash and width into a path with FileFor, try Read, and
 * call Write after rasterizing on a miss. Write codes the whole picture through Encode, while Read
 * and Decode pull pixels from a Runs cursor. Failures come back as an empty string, zero or false,
 * so without a usable folder the program goes on without kept pixels. The state that outlives a
 * call is the path in Folder, guarded by a mutex.
 */
#include "platform/window/sprite_file_cache.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace SpriteFileCache {
namespace {
constexpr char kMagic[4] = {'M', 'D', 'p', 'x'};
constexpr std::uint32_t kVersion = 1;
// The complement, ~kRepeat, serves both as the mask for a run's length and as the longest run
// Encode emits.
constexpr std::uint32_t kRepeat = 0x80000000u;
// Read refuses larger sides before begin gets to allocate; at the limit a picture takes 1 GiB.
constexpr int kMaxSide = 16384;

// A relative XDG_CACHE_HOME is ignored, as the XDG rules ask, and HOME is tried instead.
std::string CacheBase() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/mewdrift";
    const char* home = std::getenv("HOME");
    if (home && home[0]) return std::string(home) + "/.cache/mewdrift";
    return "";
}

// Walks the run words, producing pixels on demand; stops at the first inconsistency.
class Runs {
public:
    Runs(const std::uint32_t* w, std::size_t n) : words_(w), end_(w + n) {}
    // Can be called repeatedly: left_, repeat_ and pixel_ carry a run over from one call to the
    // next. With 320 pixels asked for at a time, a repeat of 500 fills the first call and leaves
    // 180 for the second.
    bool Take(std::uint32_t* out, std::size_t count) {
        while (count > 0) {
            if (left_ == 0) {
                if (words_ == end_) return false;
                std::uint32_t head = *words_++;
                repeat_ = (head & kRepeat) != 0;
                left_ = head & ~kRepeat;
                // Encode emits no empty runs, so a zero length means damage.
                if (left_ == 0) return false;
                if (repeat_) {
                    if (words_ == end_) return false;
                    pixel_ = *words_++;
                }
            }
            std::size_t n = left_ < count ? left_ : count;
            if (repeat_) {
                for (std::size_t i = 0; i < n; ++i) out[i] = pixel_;
            } else {
                // Checked before copying, so a literal length larger than the remaining words
                // cannot read past end_.
                if (static_cast<std::size_t>(end_ - words_) < n) return false;
                std::memcpy(out, words_, n * 4);
                words_ += n;
            }
            out += n;
            count -= n;
            left_ -= n;
        }
        return true;
    }

private:
    const std::uint32_t* words_;
    const std::uint32_t* end_;
    std::size_t left_ = 0;
    bool repeat_ = false;
    std::uint32_t pixel_ = 0;
};
}  // namespace

std::string Folder() {
#ifdef __EMSCRIPTEN__
    // The page's files live in memory: kept pixels would be a second copy, not a saving.
    return "";
#endif
    static std::string folder;
    // Tests point XDG_CACHE_HOME elsewhere before drawing; read it each time, create once per path.
    std::string base = CacheBase();
    if (base.empty()) return "";
    std::string dir = base + "/sprites";
    static std::mutex m;
    std::lock_guard lock(m);
    // Checked again when it went away meanwhile (a cleaned cache, a test's temporary home).
    if (dir != folder || ::access(dir.c_str(), W_OK) != 0) {
        // Cleared first, so that a failure leaves no old path behind and the next call tries
        // again.
        folder.clear();
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec || ::access(dir.c_str(), W_OK) != 0) return "";
        folder = dir;
    }
    // The returned copy is made while the lock is still held, as workers and the main thread both
    // come here.
    return folder;
}

std::uint64_t ContentHash(const std::string& file) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return 0;
    std::uint64_t h = 1469598103934665603ull;
    unsigned char buf[16384];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        for (std::size_t i = 0; i < n; ++i) {
            h ^= buf[i];
            h *= 1099511628211ull;
        }
    std::fclose(f);
    // Zero is kept for an unreadable file, so a real hash of 0 becomes 1.
    return h ? h : 1;
}

std::string FileFor(std::uint64_t hash, int width) {
    std::string dir = Folder();
    if (dir.empty()) return "";
    char name[64];
    std::snprintf(name, sizeof name, "/%016llx-%d.px", static_cast<unsigned long long>(hash), width);
    return dir + name;
}

// Scans spans of equal pixels. Spans of one or two stay in the pending literal, as a repeat costs
// two words itself. For A A B C C C C the output is 3, A, A, B, then kRepeat|4, C: six words for
// seven pixels.
std::vector<std::uint32_t> Encode(const std::uint32_t* p, std::size_t count) {
    std::vector<std::uint32_t> out;
    out.reserve(count / 8 + 16);
    std::size_t i = 0, literalStart = 0;
    // Writes the pixels from literalStart up to upTo, and nothing when there are none, which keeps
    // zero lengths out of the stream.
    auto flushLiteral = [&](std::size_t upTo) {
        while (literalStart < upTo) {
            std::size_t n = std::min<std::size_t>(upTo - literalStart, ~kRepeat);
            out.push_back(static_cast<std::uint32_t>(n));
            out.insert(out.end(), p + literalStart, p + literalStart + n);
            literalStart += n;
        }
    };
    while (i < count) {
        std::size_t j = i + 1;
        while (j < count && p[j] == p[i] && j - i < ~kRepeat) ++j;
        if (j - i >= 3) {
            flushLiteral(i);
            out.push_back(kRepeat | static_cast<std::uint32_t>(j - i));
            out.push_back(p[i]);
            literalStart = j;
        }
        i = j;
    }
    flushLiteral(count);
    return out;
}

// True once count pixels have come out; words left over after that are not looked at.
bool Decode(const std::uint32_t* words, std::size_t wordCount, std::uint32_t* out, std::size_t count) {
    Runs r(words, wordCount);
    return r.Take(out, count);
}

bool Write(const std::string& file, const std::uint32_t* argb, int width, int height) {
    if (file.empty() || width <= 0 || height <= 0) return false;
    std::vector<std::uint32_t> runs = Encode(argb, static_cast<std::size_t>(width) * height);
    // Unique per process and thread: two workers or two games may write the same entry.
    std::string tmp = file + ".tmp" + std::to_string(::getpid()) + "-" +
                      std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id()) & 0xffffff);
    {
        // The inner scope closes the file before the rename. The temporary name only extends the
        // final one, so both lie in the same folder and the rename stays within one file system.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        std::uint32_t head[3] = {kVersion, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
        out.write(kMagic, 4);
        out.write(reinterpret_cast<const char*>(head), sizeof head);
        out.write(reinterpret_cast<const char*>(runs.data()), static_cast<std::streamsize>(runs.size() * 4));
        // Flushing here brings a failed write, such as a full disk, to light before the file can
        // take its final name.
        if (!out.flush()) {
            std::error_code ec;
            fs::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, file, ec);
    if (ec) fs::remove(tmp, ec);
    return !ec;
}

// Checks the header and loads all the words before calling begin, with width and height already
// set by then. If begin refuses, the file stays. A false result may still come after some bands
// were delivered, so the caller must then drop what it has received.
bool Read(const std::string& file, int& width, int& height, const std::function<bool(int, int)>& begin,
          const Band& band) {
    if (file.empty()) return false;
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return false;
    std::vector<std::uint32_t> words;
    char magic[4];
    std::uint32_t head[3];
    bool ok = std::fread(magic, 1, 4, f) == 4 && std::memcmp(magic, kMagic, 4) == 0 &&
              std::fread(head, sizeof head, 1, f) == 1 && head[0] == kVersion && head[1] > 0 && head[2] > 0 &&
              head[1] <= kMaxSide && head[2] <= kMaxSide;
    if (ok) {
        std::fseek(f, 0, SEEK_END);
        // The 16 bytes are the magic and the three header words; what follows must be whole 32-bit
        // words.
        long size = std::ftell(f) - 16;
        std::fseek(f, 16, SEEK_SET);
        ok = size > 0 && size % 4 == 0;
        if (ok) {
            words.resize(static_cast<std::size_t>(size) / 4);
            ok = std::fread(words.data(), 4, words.size(), f) == words.size();
        }
    }
    std::fclose(f);
    // A wrong magic, another version or a bad length removes the file, so the next lookup is a
    // plain miss.
    if (!ok) {
        std::error_code ec;
        fs::remove(file, ec);
        return false;
    }
    width = static_cast<int>(head[1]);
    height = static_cast<int>(head[2]);
    if (!begin(width, height)) return false;
    constexpr int kBandRows = 32;
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(width) * kBandRows);
    Runs runs(words.data(), words.size());
    for (int y = 0; y < height; y += kBandRows) {
        // The last band may be shorter: a height of 70 gives 32, 32 and 6 rows.
        int n = std::min(kBandRows, height - y);
        if (!runs.Take(rows.data(), static_cast<std::size_t>(width) * n)) {
            std::error_code ec;
            fs::remove(file, ec);
            return false;
        }
        band(y, n, rows.data());
    }
    return true;
}

}  // namespace SpriteFileCache
