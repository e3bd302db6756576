#include "platform/prefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/log.h"
#include "platform/trace.h"

namespace {

using Values = std::map<std::string, std::int32_t, std::less<>>;

constexpr std::string_view kHeader = "mewdrift-prefs 1";
constexpr std::string_view kHeaderName = "mewdrift-prefs ";
// Far above any real store; keeps a stray huge file from being read into memory.
constexpr off_t kMaxFileSize = 16 * 1024 * 1024;

struct Store {
    Values values;
    std::string dir;
    std::string path;
    bool dirty = false;
    // The unreadable file could not be moved aside: never save over it.
    bool blocked = false;
};

Store& State() {
    static Store store;
    return store;
}

// The spare this process last saved through: a whole older save, or one it cut short,
// never read. A new process (after a real kill) finds no such note and removes it.
std::string ownSpare;

// False for a store in a folder made for one run and deleted after it (a script's, a
// screenshot's): it need not survive a power cut, so saves skip the syncs.
bool durable = true;

std::uint32_t Fnv1a(std::string_view bytes) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

bool ValidKey(std::string_view key) {
    if (key.empty()) return false;
    for (unsigned char c : key)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

std::string Hex8(std::uint32_t v) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

std::string Encode(const Values& values) {
    std::string body(kHeader);
    body += '\n';
    for (const auto& [key, value] : values) {
        body += key;
        body += ' ';
        body += std::to_string(value);
        body += '\n';
    }
    std::string footer = "end " + std::to_string(values.size()) + " " + Hex8(Fnv1a(body)) + "\n";
    return body + footer;
}

bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Fills `out` from a whole file; returns why it cannot be read, or "" when it can.
std::string DecodeText(std::string_view text, Values& out) {
    if (text.empty()) return "the file is empty";
    if (!text.starts_with(kHeaderName) && !kHeaderName.starts_with(text)) return "it is not a MEWDRIFT save file";
    if (text.find("\r\n") != std::string_view::npos) return "its lines end in CR LF, as an editor on Windows writes them";
    if (text.back() != '\n') return "the file is truncated";
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (lines[0] != kHeader) {
        if (lines[0].starts_with(kHeaderName)) return "it has an unsupported format version";
        return "it is not a MEWDRIFT save file";
    }
    std::string_view footer = lines.back();
    std::size_t bodySize = text.size() - footer.size() - 1;
    std::size_t sp1 = footer.find(' ');
    std::size_t sp2 = sp1 == std::string_view::npos ? sp1 : footer.find(' ', sp1 + 1);
    if (lines.size() < 2 || sp2 == std::string_view::npos || footer.substr(0, sp1) != "end") {
        return "the end line is missing (truncated file)";
    }
    std::string_view count = footer.substr(sp1 + 1, sp2 - sp1 - 1);
    std::string_view sum = footer.substr(sp2 + 1);
    if (!AllDigits(count) || sum.size() != 8) return "the end line is damaged";
    if (sum != Hex8(Fnv1a(text.substr(0, bodySize)))) return "the checksum does not match";
    if (count != std::to_string(lines.size() - 2)) return "the entry count does not match";

    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        std::string_view line = lines[i];
        std::string where = "line " + std::to_string(i + 1);
        std::size_t sp = line.find(' ');
        if (sp == std::string_view::npos) return where + " has no value";
        std::string_view key = line.substr(0, sp);
        std::string_view digits = line.substr(sp + 1);
        if (!ValidKey(key)) return where + " has an invalid key";
        std::int32_t value = 0;
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec == std::errc::result_out_of_range) return where + " has a value out of range";
        if (ec != std::errc() || ptr != digits.data() + digits.size()) return where + " has a malformed value";
        if (!out.emplace(key, value).second) return where + " repeats a key";
    }
    return "";
}

std::string Errno(const std::string& what) { return what + ": " + std::strerror(errno); }

enum class ReadResult { Ok, Missing, Failed, NotAFile };

ReadResult ReadAll(const std::string& path, std::string& text, std::string& error) {
    // Non-blocking, so a FIFO or a device in its place cannot hold the start up.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        if (errno == ENXIO) {  // a FIFO with no writer
            error = "it is not a regular file";
            return ReadResult::NotAFile;
        }
        error = Errno("cannot open it");
        return ReadResult::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
        ::close(fd);
        return ReadResult::NotAFile;
    }
    if (st.st_size > kMaxFileSize) {
        error = "it is far too large to be a save file";
        ::close(fd);
        return ReadResult::Failed;
    }
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = Errno("cannot read it");
            ::close(fd);
            return ReadResult::Failed;
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ReadResult::Ok;
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// tmp file, fsync, rename over, fsync the folder: the old or the new file survives a crash.
// Without the syncs the rename still makes it atomic for a killed process.
bool WriteAtomically(const std::string& dir, const std::string& path, std::string_view data, bool sync,
                     std::string& error) {
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Errno("cannot create " + tmp);
        return false;
    }
    bool ok = WriteAll(fd, data);
    if (!ok) error = Errno("cannot write " + tmp);
    if (ok && sync && ::fsync(fd) != 0) {
        error = Errno("cannot sync " + tmp);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = Errno("cannot close " + tmp);
        ok = false;
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        error = Errno("cannot replace " + path);
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (!sync) return true;
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0 || ::fsync(dfd) != 0) {
        error = Errno("cannot sync the folder " + dir);
        if (dfd >= 0) ::close(dfd);
        return false;
    }
    ::close(dfd);
    return true;
}

// A throwaway store's save (no syncs) writes the new text into DIR/prefs.spare, over the
// save before the last, and swaps it with DIR/prefs in one rename: the store file stays
// whole for a killed process, and no file is made or dropped, so no disk block is freed
// per save (on a disk mounted with discard, each free waits for the device). False when
// the spare cannot be used; the caller then saves the usual way.
bool WriteIntoSpare(const std::string& path, std::string_view data) {
    std::string spare = path + ".spare";
    int fd = ::open(spare.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) ownSpare = spare;
    for (std::size_t done = 0; ok && done < data.size();) {
        ssize_t n = ::pwrite(fd, data.data() + done, data.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    // Shortened only when it was longer: within its first block that frees nothing.
    if (ok && st.st_size > static_cast<off_t>(data.size())) ok = ::ftruncate(fd, static_cast<off_t>(data.size())) == 0;
    ok = ::close(fd) == 0 && ok;
#ifdef RENAME_EXCHANGE  // Linux; elsewhere (the browser's file system) the plain rename below
    if (ok && ::renameat2(AT_FDCWD, spare.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) return true;
#endif
    // No store file yet to swap with, or a file system that cannot swap: a plain rename.
    if (ok && ::rename(spare.c_str(), path.c_str()) == 0) {
        ownSpare.clear();
        return true;
    }
    if (S_ISREG(st.st_mode)) ::unlink(spare.c_str());
    ownSpare.clear();
    return false;
}

void MoveAside(Store& s, const std::string& reason) {
    namespace fs = std::filesystem;
    std::string base = s.path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    if (::rename(s.path.c_str(), target.c_str()) != 0) {
        s.blocked = true;
        Log::Error("Save file " + s.path + " cannot be read (" + reason + ") and " +
                   Errno("cannot be moved aside") + "; starting from defaults and leaving it untouched");
        return;
    }
    Log::Error("Save file " + s.path + " cannot be read (" + reason + "); moved it aside as " + target +
               " and started from defaults");
}

bool Write() {
    Store& s = State();
    if (s.path.empty()) {
        Log::Error("Progress not saved: no save folder is open");
        return false;
    }
    if (s.blocked) {
        Log::Error("Progress not saved: " + s.path + " is unreadable and is kept as it is");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(s.dir, ec);
    std::string error;
    std::string text = Encode(s.values);
    bool saved = !durable && WriteIntoSpare(s.path, text);
    if (!saved) saved = WriteAtomically(s.dir, s.path, text, durable, error);
    if (!saved) {
        Log::Error("Progress not saved to " + s.path + ": " + error + "; it is kept in memory");
        return false;
    }
    s.dirty = false;
    return true;
}

}  // namespace

void Prefs::Open(const std::string& dir) {
    Store& s = State();
    s = Store{};
    if (dir.empty()) {
        Log::Error("No save folder given; progress will not be saved");
        return;
    }
    s.dir = dir;
    s.path = (std::filesystem::path(dir) / "prefs").string();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        Log::Error("Cannot create the save folder " + dir + ": " + ec.message());
        return;
    }
    std::string tmp = s.path + ".tmp";
    if (::unlink(tmp.c_str()) == 0) Log::Warning("Discarded an unfinished save " + tmp);
    // An older save, or one a kill cut short; a throwaway store keeps it as room for the
    // next save when this process wrote it (a game started again in the same run).
    if (std::string spare = s.path + ".spare"; durable || spare != ownSpare) ::unlink(spare.c_str());

    std::string text;
    std::string error;
    switch (ReadAll(s.path, text, error)) {
        case ReadResult::Missing: return;
        case ReadResult::Failed: MoveAside(s, error); return;
        case ReadResult::NotAFile:
            // Not ours to move or replace: start from defaults and leave it as it is.
            s.blocked = true;
            Log::Error("Save file " + s.path + " cannot be read (" + error +
                       "); starting from defaults and leaving it untouched");
            return;
        case ReadResult::Ok: break;
    }
    Values values;
    std::string reason = DecodeText(text, values);
    if (!reason.empty()) {
        MoveAside(s, reason);
        return;
    }
    s.values = std::move(values);
}

int Prefs::GetInt(const std::string& key, int def) {
    const Values& v = State().values;
    auto it = v.find(key);
    return it == v.end() ? def : it->second;
}

void Prefs::SetInt(const std::string& key, int value) {
    if (!ValidKey(key)) {
        Log::Error("Ignored a store write with an invalid key " + Trace::Quote(key));
        return;
    }
    Store& s = State();
    s.values[key] = value;
    s.dirty = true;
    Trace::Emit("pref", key + " " + std::to_string(value));
}

bool Prefs::HasKey(const std::string& key) { return State().values.contains(key); }

std::string Prefs::Decode(const std::string& text, std::map<std::string, int>& out) {
    Values values;
    std::string why = DecodeText(text, values);
    out.clear();
    if (why.empty())
        for (const auto& [k, v] : values) out.emplace(k, v);
    return why;
}

std::map<std::string, int> Prefs::All() {
    std::map<std::string, int> out;
    for (const auto& [k, v] : State().values) out.emplace(k, v);
    return out;
}

void Prefs::Save() {
    Trace::Emit("save");
    Write();
}

void Prefs::Flush() {
    if (!State().dirty) return;
    if (Write()) Trace::Emit("flush");
}

void Prefs::Close() { State() = Store{}; }

std::string Prefs::Vacate(const std::string& dir) {
    std::string path = (std::filesystem::path(dir) / "prefs").string();
    std::string spare = path + ".spare";
    struct stat st {};
    if (::lstat(spare.c_str(), &st) == 0) return S_ISREG(st.st_mode) && spare == ownSpare ? spare : "";
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::rename(path.c_str(), spare.c_str()) != 0) return "";
    ownSpare = spare;
    return spare;
}

void Prefs::SetDurable(bool on) { durable = on; }

bool Prefs::Dirty() { return State().dirty; }

const std::string& Prefs::Path() { return State().path; }
