#include "platform/prefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

#include "platform/trace.h"

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The end line as the file format describes it, so tests can write files by hand.
std::string Sealed(const std::string& body, std::optional<int> count = std::nullopt) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : body) h = (h ^ c) * 16777619u;
    int lines = 0;
    for (char c : body) lines += c == '\n';
    char end[64];
    std::snprintf(end, sizeof end, "end %d %08x\n", count.value_or(lines - 1), h);
    return body + end;
}

bool Traced(const std::string& part) {
    for (const auto& l : Trace::Lines())
        if (l.find(part) != std::string::npos) return true;
    return false;
}

// Key -> value, absent keys left out: the whole observable store for these keys.
using Snapshot = std::map<std::string, int>;
Snapshot Take(const std::vector<std::string>& keys) {
    Snapshot s;
    for (const auto& k : keys)
        if (Prefs::HasKey(k)) s[k] = Prefs::GetInt(k);
    return s;
}

// Every case runs on a store that syncs (the player's) and on a throwaway one (a
// script's), which saves through a spare file instead of a new temporary one.
class PrefsTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Prefs::SetDurable(GetParam());
        std::string tmpl = (fs::temp_directory_path() / "prefs_test.XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        file = dir / "prefs";
        Trace::SetSink(nullptr);
        Trace::Clear();
    }
    void TearDown() override {
        Prefs::Close();
        Prefs::SetDurable(true);
        fs::remove_all(dir);
    }
    std::vector<fs::path> CorruptFiles() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().starts_with("prefs.corrupt-")) out.push_back(e.path());
        return out;
    }
    static bool Throwaway() { return !GetParam(); }
    void Reopen() {
        Prefs::Close();
        Prefs::Open(dir.string());
    }

    fs::path dir;
    fs::path file;
};

TEST_P(PrefsTest, SavedValuesComeBack) {
    const Snapshot values = {{"STAGE", 30},       {"Stage32Hinto2", 1}, {"Low", INT_MIN},
                             {"High", INT_MAX},   {"Neg", -7},          {"キー", 5}};
    Prefs::Open(dir.string());
    EXPECT_EQ(Prefs::Path(), file.string());
    for (const auto& [k, v] : values) Prefs::SetInt(k, v);
    Prefs::Save();
    EXPECT_TRUE(Traced(" pref STAGE 30"));
    EXPECT_TRUE(Traced(" pref Low -2147483648"));
    EXPECT_TRUE(Traced(" save"));

    Reopen();
    std::vector<std::string> keys;
    for (const auto& [k, v] : values) keys.push_back(k);
    EXPECT_EQ(Take(keys), values);
    EXPECT_FALSE(Prefs::HasKey("CLEAR"));
    EXPECT_EQ(Prefs::GetInt("CLEAR"), 0);
    EXPECT_EQ(Prefs::GetInt("CLEAR", 9), 9);
    EXPECT_TRUE(CorruptFiles().empty());
}

TEST_P(PrefsTest, KeysWrittenElsewhereSurviveASave) {
    WriteBytes(file, Sealed("mewdrift-prefs 1\nFutureKey 42\nHigh 2147483647\nLow -2147483648\n"));
    Prefs::Open(dir.string());
    EXPECT_EQ(Prefs::GetInt("High"), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("Low"), INT_MIN);
    Prefs::SetInt("STAGE", 2);
    Prefs::Save();

    Reopen();
    EXPECT_EQ(Take({"FutureKey", "High", "Low", "STAGE"}),
              (Snapshot{{"FutureKey", 42}, {"High", INT_MAX}, {"Low", INT_MIN}, {"STAGE", 2}}));
}

TEST_P(PrefsTest, KillAtAnyPointOfASaveLeavesOldOrNewStore) {
    const std::vector<std::string> keys = {"STAGE", "CHUTO", "CLEAR"};
    const Snapshot before = {{"STAGE", 1}, {"CHUTO", 1}};
    const Snapshot after = {{"STAGE", 2}, {"CHUTO", 1}, {"CLEAR", 1}};
    Prefs::Open(dir.string());
    Prefs::SetInt("STAGE", 1);
    Prefs::SetInt("CHUTO", 1);
    Prefs::Save();
    const std::string oldBytes = ReadBytes(file);
    Prefs::SetInt("STAGE", 2);
    Prefs::SetInt("CLEAR", 1);
    Prefs::Save();
    const std::string newBytes = ReadBytes(file);

    for (std::size_t cut = 0; cut <= newBytes.size(); ++cut) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut));
        // Killed while writing the temporary file, or the spare over an older save (its
        // tail still there): the old file is the store. The temporary file goes; so does
        // the spare unless this process saved through it (a game started again in the
        // same run, which saves into it next).
        WriteBytes(file, oldBytes);
        WriteBytes(dir / "prefs.tmp", newBytes.substr(0, cut));
        WriteBytes(dir / "prefs.spare", newBytes.substr(0, cut) + oldBytes.substr(std::min(cut, oldBytes.size())));
        Reopen();
        EXPECT_EQ(Take(keys), before);
        EXPECT_FALSE(fs::exists(dir / "prefs.tmp"));
        EXPECT_EQ(fs::exists(dir / "prefs.spare"), Throwaway());
        EXPECT_TRUE(CorruptFiles().empty());

        // A torn store file (the disk lost the tail): the whole file or nothing.
        WriteBytes(file, newBytes.substr(0, cut));
        Reopen();
        if (cut == newBytes.size()) {
            EXPECT_EQ(Take(keys), after);
            EXPECT_TRUE(CorruptFiles().empty());
        } else {
            EXPECT_EQ(Take(keys), Snapshot{});
            auto corrupt = CorruptFiles();
            ASSERT_EQ(corrupt.size(), 1u);
            EXPECT_EQ(ReadBytes(corrupt[0]), newBytes.substr(0, cut));
            EXPECT_FALSE(fs::exists(file));
            fs::remove(corrupt[0]);
        }
    }
}

TEST_P(PrefsTest, UnreadableFileIsMovedAsideAndReported) {
    const std::string header = "mewdrift-prefs 1\n";
    const std::string valid = Sealed(header + "STAGE 1\n");
    std::string flipped = valid;
    flipped[header.size() + 6] = '7';
    std::string crlf;
    for (char c : valid) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    struct Case {
        std::string name, bytes, reason;
    };
    const std::vector<Case> cases = {
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\x01 not a save", 21), "it is not a MEWDRIFT save file"},
        {"empty", "", "the file is empty"},
        {"no end line", header + "STAGE 1\n", "the end line is missing"},
        {"other version", Sealed("mewdrift-prefs 2\nSTAGE 1\n"), "an unsupported format version"},
        {"no header", Sealed("STAGE 1\n"), "it is not a MEWDRIFT save file"},
        {"windows line ends", crlf, "CR LF"},
        {"value above range", Sealed(header + "STAGE 2147483648\n"), "out of range"},
        {"value below range", Sealed(header + "STAGE -2147483649\n"), "out of range"},
        {"plus sign", Sealed(header + "STAGE +1\n"), "malformed value"},
        {"not a number", Sealed(header + "STAGE one\n"), "malformed value"},
        {"no value", Sealed(header + "STAGE\n"), "has no value"},
        {"extra field", Sealed(header + "STAGE 1 2\n"), "malformed value"},
        {"repeated key", Sealed(header + "STAGE 1\nSTAGE 2\n"), "repeats a key"},
        {"checksum mismatch", flipped, "checksum"},
        {"count mismatch", Sealed(header + "STAGE 1\n", 2), "entry count"},
        {"missing final newline", valid.substr(0, valid.size() - 1), "truncated"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [name, bytes, reason] = cases[i];
        SCOPED_TRACE(name);
        Trace::Clear();
        WriteBytes(file, bytes);
        Reopen();
        EXPECT_FALSE(Prefs::HasKey("STAGE"));
        EXPECT_FALSE(fs::exists(file));
        EXPECT_TRUE(Traced(" log error \"Save file " + file.string() + " cannot be read ("));
        EXPECT_TRUE(Traced(reason)) << "the reason given is not " << reason;
        // Each bad file is kept, even several within the same second.
        auto corrupt = CorruptFiles();
        ASSERT_EQ(corrupt.size(), i + 1);
        EXPECT_TRUE(std::any_of(corrupt.begin(), corrupt.end(), [&](auto& p) { return ReadBytes(p) == bytes; }));

        Prefs::SetInt("STAGE", 4);
        Prefs::Save();
        Reopen();
        EXPECT_EQ(Prefs::GetInt("STAGE"), 4);
        fs::remove(file);
    }
}

TEST_P(PrefsTest, FlushWritesOnlyUnsavedWrites) {
    Prefs::Open(dir.string());
    Prefs::Flush();
    EXPECT_FALSE(Traced(" flush"));
    EXPECT_FALSE(fs::exists(file));

    Prefs::SetInt("CHUTO", 1);
    EXPECT_TRUE(Prefs::Dirty());
    Prefs::Flush();
    EXPECT_TRUE(Traced(" flush"));
    EXPECT_FALSE(Prefs::Dirty());

    Prefs::SetInt("STAGE", 3);
    Prefs::Save();
    Trace::Clear();
    Prefs::Flush();
    EXPECT_FALSE(Traced(" flush"));

    // A kill loses what was neither saved nor flushed.
    Prefs::SetInt("Tegami", 1);
    Reopen();
    EXPECT_EQ(Take({"CHUTO", "STAGE", "Tegami"}), (Snapshot{{"CHUTO", 1}, {"STAGE", 3}}));
}

TEST_P(PrefsTest, FailedWriteIsReportedAndKeepsTheValues) {
    Prefs::Open(dir.string());
    Prefs::SetInt("STAGE", 1);
    Prefs::Save();
    const std::string saved = ReadBytes(file);
    // Neither the temporary file nor the spare can be written.
    fs::create_directory(dir / "prefs.tmp");
    fs::create_directory(dir / "prefs.spare");

    Trace::Clear();
    Prefs::SetInt("STAGE", 2);
    Prefs::Save();
    EXPECT_TRUE(Traced(" log error \"Progress not saved"));
    Prefs::Flush();
    EXPECT_FALSE(Traced(" flush"));
    EXPECT_TRUE(Prefs::Dirty());
    EXPECT_EQ(Prefs::GetInt("STAGE"), 2);
    EXPECT_EQ(ReadBytes(file), saved);
}

TEST_P(PrefsTest, UnusableSaveFolderIsReportedAndPlayGoesOn) {
    WriteBytes(dir / "plain", "a file, not a folder");
    Prefs::Open((dir / "plain" / "save").string());
    EXPECT_TRUE(Traced(" log error \"Cannot create the save folder"));
    Trace::Clear();
    Prefs::SetInt("STAGE", 5);
    Prefs::Save();
    EXPECT_TRUE(Traced(" log error \"Progress not saved"));
    EXPECT_EQ(Prefs::GetInt("STAGE"), 5);
}

TEST_P(PrefsTest, InvalidKeysAreRejected) {
    Prefs::Open(dir.string());
    for (const std::string key : {"", "two words", "tab\tkey", "line\nbreak", "ctl\x01", "del\x7f"}) {
        SCOPED_TRACE(Trace::Quote(key));
        Trace::Clear();
        Prefs::SetInt(key, 1);
        EXPECT_FALSE(Prefs::HasKey(key));
        EXPECT_FALSE(Traced(" pref "));
        EXPECT_TRUE(Traced(" log error \"Ignored a store write with an invalid key"));
    }
    EXPECT_FALSE(Prefs::Dirty());
}

// Save after save in one run, longer and shorter, each file read as the next start would
// read it; then a kill loses only what came after the last save. A throwaway store
// writes over the save before the last: a shorter save must not keep a longer one's tail.
TEST_P(PrefsTest, EverySaveIsWholeWhateverItsLengthAndAKillLosesOnlyTheUnsaved) {
    const std::vector<Snapshot> saves = {
        {{"STAGE", 1}},
        {{"STAGE", -2147483647}, {"STAGESUM", 2147483647}, {"CLEAR", -1000000000}},
        {{"STAGE", 2}, {"STAGESUM", 3}, {"CLEAR", 4}},
        {{"STAGE", 2}, {"STAGESUM", 3}, {"CLEAR", 4}},
        {{"STAGE", 30}, {"STAGESUM", 30}, {"CLEAR", 4}, {"Stage32Hinto2", 1}},
        {{"STAGE", 5}, {"STAGESUM", 30}, {"CLEAR", 4}, {"Stage32Hinto2", 1}},
    };
    Prefs::Open(dir.string());
    for (std::size_t i = 0; i < saves.size(); ++i) {
        SCOPED_TRACE("save " + std::to_string(i));
        for (const auto& [k, v] : saves[i]) Prefs::SetInt(k, v);
        Prefs::Save();
        std::map<std::string, int> read;
        EXPECT_EQ(Prefs::Decode(ReadBytes(file), read), "");
        EXPECT_EQ(read, saves[i]);
    }
    Prefs::SetInt("STAGE", 6);
    Prefs::SetInt("Unsaved", 1);
    Reopen();
    EXPECT_EQ(Take({"STAGE", "STAGESUM", "CLEAR", "Stage32Hinto2", "Unsaved"}), saves.back());
    EXPECT_TRUE(CorruptFiles().empty());
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_TRUE(e.path().filename() == "prefs" || (Throwaway() && e.path().filename() == "prefs.spare"))
            << "left behind: " << e.path().filename();
}

// A throwaway folder emptied for the next game keeps the store file only as the room the
// next store saves into: that store starts empty and saves and reads back as any other.
TEST_P(PrefsTest, AVacatedFolderStartsTheNextStoreEmpty) {
    if (!Throwaway()) GTEST_SKIP() << "only throwaway folders are emptied for another game";
    for (int saves : {1, 2, 3}) {
        SCOPED_TRACE(std::to_string(saves) + " saves before");
        Prefs::Open(dir.string());
        for (int i = 1; i <= saves; ++i) {
            Prefs::SetInt("STAGE", i);
            Prefs::Save();
        }
        Prefs::Close();
        fs::path kept = Prefs::Vacate(dir.string());
        EXPECT_EQ(kept, dir / "prefs.spare");
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path() != kept) fs::remove_all(e.path());
        Prefs::Open(dir.string());
        EXPECT_FALSE(Prefs::HasKey("STAGE"));
        Prefs::SetInt("CLEAR", saves);
        Prefs::Save();
        Reopen();
        EXPECT_EQ(Take({"STAGE", "CLEAR"}), (Snapshot{{"CLEAR", saves}}));
        Prefs::Close();
        for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    }
}

// Something odd where the spare goes: the save is made the usual way, and nothing is
// written through a link.
TEST_P(PrefsTest, AnOddEntryInPlaceOfTheSpareStillLetsTheStoreSave) {
    const fs::path outside = dir / "outside";
    struct Case {
        const char* name;
        void (*make)(const fs::path& spare, const fs::path& outside);
    };
    const Case cases[] = {
        {"folder", [](const fs::path& p, const fs::path&) { fs::create_directory(p); }},
        {"fifo", [](const fs::path& p, const fs::path&) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"link", [](const fs::path& p, const fs::path& o) { fs::create_symlink(o, p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(outside, "not the store");
        Prefs::Open(dir.string());
        Prefs::SetInt("STAGE", 1);
        Prefs::Save();  // the first save: no store file yet to swap with
        c.make(dir / "prefs.spare", outside);
        Trace::Clear();
        Prefs::SetInt("STAGE", 2);
        Prefs::Save();
        EXPECT_FALSE(Traced("log error"));
        EXPECT_EQ(ReadBytes(outside), "not the store");
        Reopen();
        EXPECT_EQ(Prefs::GetInt("STAGE"), 2);
        Prefs::Close();
        fs::remove_all(dir / "prefs.spare");
        fs::remove(file);
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, PrefsTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Durable" : "Throwaway"; });

}  // namespace

// A FIFO or a folder where the store should be: the start neither blocks nor touches it,
// the game plays from defaults, and nothing is saved over it.
TEST_P(PrefsTest, AnOddEntryInPlaceOfTheStoreIsLeftAloneAndNeverBlocks) {
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
        const char* reason;
    };
    const Case cases[] = {
        {"fifo", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, "it is not a regular file"},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "it is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trace::Clear();
        c.make(file);
        Reopen();  // must return at once
        EXPECT_TRUE(Traced(std::string("cannot be read (") + c.reason + "); starting from defaults and leaving it untouched"));
        Prefs::SetInt("STAGE", 3);
        Prefs::Save();
        EXPECT_TRUE(Traced("Progress not saved"));
        EXPECT_EQ(fs::symlink_status(file).type(), c.name == std::string("fifo") ? fs::file_type::fifo : fs::file_type::directory);
        EXPECT_TRUE(CorruptFiles().empty());
        fs::remove_all(file);
    }
}
