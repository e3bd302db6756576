/*
 * Checks how settings are read, ranked and guarded, and which folders the game uses. The settings
 * tests point XDG_CONFIG_HOME at a fresh temporary folder and unset the variable of every listed
 * key, so Settings::Load sees just the ini file and the variables a test sets itself. Results are
 * judged twice: by the value Settings hands back and by the lines Trace collected, which must
 * report a refused entry without printing a secret. Trace is cleared before a load whose messages
 * matter, and a guard object puts the environment back after each test.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/paths.h"
#include "platform/trace.h"

namespace fs = std::filesystem;

namespace {

// SetUp unsets the variable of each key listed here. A key missing from the list could pick up a
// value from the machine that runs the tests.
const std::vector<std::string> kKeys = {
    "ads_game_id", "ads_game_id_result", "banner_unit_jp", "banner_unit_large",
    "banner_unit_bottom", "attribution_key", "url_privacy", "url_social",
    "url_messaging", "url_web", "url_previous_game", "url_store",
};
// 32 characters, all capitals or digits, which is the form Load accepts. The malformed keys
// further down each break one part of that form.
const std::string kSecret = "AB99CC58ID94SW47VW71ZV60ZV31DJNX";

// Gives the variable that overrides a key: url_store becomes MEWDRIFT_URL_STORE.
std::string EnvName(const std::string& key) {
    std::string n = "MEWDRIFT_";
    // toupper is undefined for negative values, which a plain char can hold, hence the step
    // through unsigned char.
    for (char c : key) n += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return n;
}

// Finds a part of one line; text split over two trace lines does not match.
bool Traced(const std::string& part) {
    for (const auto& l : Trace::Lines())
        if (l.find(part) != std::string::npos) return true;
    return false;
}

// Sets (or unsets) an environment variable for one test and puts it back afterwards.
class EnvGuard {
public:
    void Set(const std::string& name, const std::optional<std::string>& value) {
        // Only the first Set of a name records the old value. A second one would record what the
        // test itself had put there, and the destructor would then restore that.
        if (!saved.contains(name)) {
            const char* old = std::getenv(name.c_str());
            // The text is copied because a later setenv or unsetenv may invalidate getenv's
            // pointer. nullopt marks a variable that did not exist, which is not the same as an
            // empty one.
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) setenv(name.c_str(), value->c_str(), 1);
        else unsetenv(name.c_str());
    }
    ~EnvGuard() {
        for (const auto& [name, value] : saved) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved;
};

// The temporary folder goes in TearDown; the environment comes back a little later, when the env
// member is destroyed with the fixture.
class SettingsTest : public testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "settings_test.XXXXXX").string();
        // mkdtemp writes the real name over the six X's, so it needs a writable string, and dir
        // can be taken from it only afterwards.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        env.Set("XDG_CONFIG_HOME", dir.string());
        for (const auto& k : kKeys) env.Set(EnvName(k), std::nullopt);
        Trace::SetSink(nullptr);
        Trace::Clear();
    }
    void TearDown() override { fs::remove_all(dir); }
    void WriteIni(const std::string& text) {
        fs::create_directories(dir / "mewdrift");
        // Binary mode keeps a \r\n in the text exactly as written. The stream is a temporary, so
        // the file is flushed and closed before the test calls Load.
        std::ofstream(dir / "mewdrift" / "settings.ini", std::ios::binary) << text;
    }
    // Searches for the whole secret, so a shortened piece of it in the trace does not count as a
    // leak.
    bool SecretLeaked(const std::string& secret) {
        for (const auto& l : Trace::Lines())
            if (l.find(secret) != std::string::npos) return true;
        return false;
    }

    fs::path dir;
    EnvGuard env;
};

// No ini file is written here, so the values come from the built-in defaults, and a missing file
// must not be logged as a problem.
TEST_F(SettingsTest, EveryKeyButTheAttributionKeyHasADefault) {
    Settings::Load();
    EXPECT_EQ(Settings::FilePath(), (dir / "mewdrift" / "settings.ini").string());
    for (const auto& k : kKeys) {
        SCOPED_TRACE(k);
        if (k == "attribution_key") {
            EXPECT_EQ(Settings::Get(k), "");
        } else {
            EXPECT_FALSE(Settings::Get(k).empty());
        }
        if (k.starts_with("url_")) {
            EXPECT_TRUE(Settings::Get(k).starts_with("https://"));
        }
    }
    // Address takes short names with hyphens where the keys have underscores: previous-game stands
    // for url_previous_game.
    for (const std::string which : {"privacy", "social", "messaging", "web", "previous-game", "store"})
        EXPECT_TRUE(Settings::Address(which).starts_with("https://")) << which;
    EXPECT_FALSE(Traced(" log "));
}

TEST_F(SettingsTest, IniFileIsRead) {
    WriteIni("# the maker's accounts\n"
             "\n"
             "[mewdrift]\n"
             "ads_game_id=1234567\r\n"
             "  url_store  =  https://store.example/app  \n"
             "url_web = \"https://maker.example/\"\n"
             "; attribution_key = NOTREAD\n"
             "attribution_key = " + kSecret + "\n"
             "attribution_kye = " + kSecret + "\n"
             + kSecret + "\n"
             + kSecret + " = pasted in the wrong place\n");
    Settings::Load();
    EXPECT_EQ(Settings::Get("ads_game_id"), "1234567");
    EXPECT_EQ(Settings::Get("url_store"), "https://store.example/app");
    EXPECT_EQ(Settings::Get("url_web"), "https://maker.example/");
    EXPECT_EQ(Settings::Get("attribution_key"), kSecret);
    EXPECT_TRUE(Traced("settings.ini line 9 has an unknown key attribution_kye; ignored"));
    EXPECT_TRUE(Traced("settings.ini line 10 is not"));
    EXPECT_TRUE(Traced("settings.ini line 11 has an unknown key; ignored"));
    EXPECT_FALSE(SecretLeaked(kSecret));
}

// Opening a FIFO for reading normally waits until someone opens it for writing, so a plain open
// here would hang the game at start.
TEST_F(SettingsTest, AFifoOrFolderInPlaceOfTheFileGivesTheDefaultsWithoutBlocking) {
    const fs::path ini = dir / "mewdrift" / "settings.ini";
    for (bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "fifo" : "folder");
        Trace::Clear();
        fs::create_directories(dir / "mewdrift");
        if (fifo)
            ASSERT_EQ(mkfifo(ini.c_str(), 0644), 0);
        else
            fs::create_directory(ini);
        Settings::Load();  // must return at once
        EXPECT_FALSE(Settings::Get("ads_game_id").empty());
        EXPECT_TRUE(Traced("is not a settings file"));
        // Load must leave the odd entry in place, not delete or replace it.
        EXPECT_TRUE(fs::exists(ini));
        // Frees the name, so the second round can create a folder where the FIFO was.
        fs::remove_all(ini);
    }
}

TEST_F(SettingsTest, EnvironmentWinsOverTheFile) {
    WriteIni("url_store = https://file.example/store\nads_game_id = 1111111\nbanner_unit_jp = jp-file\n");
    env.Set("MEWDRIFT_URL_STORE", "https://env.example/store");
    env.Set("MEWDRIFT_URL_PREVIOUS_GAME", "https://env.example/previous");
    env.Set("MEWDRIFT_BANNER_UNIT_JP", "");  // empty means unset
    Settings::Load();
    EXPECT_EQ(Settings::Get("url_store"), "https://env.example/store");
    EXPECT_EQ(Settings::Address("previous-game"), "https://env.example/previous");
    EXPECT_EQ(Settings::Get("ads_game_id"), "1111111");
    EXPECT_EQ(Settings::Get("banner_unit_jp"), "jp-file");

    // A new Load starts afresh: once the variable is gone the file's value counts again, and
    // nothing of the earlier override stays.
    env.Set("MEWDRIFT_URL_STORE", std::nullopt);
    Settings::Load();
    EXPECT_EQ(Settings::Get("url_store"), "https://file.example/store");
}

TEST_F(SettingsTest, MalformedAttributionKeyIsAbsentAndNeverPrinted) {
    const std::vector<std::string> bad = {
        "ab12cd34ef56gh78ij90kl12mn34wxyz",   // lower case
        kSecret.substr(1),                    // 31 characters
        kSecret + "Q",                        // 33 characters
        "AB12CD34EF56GH78-J90KL12MN34WXYZ",   // a symbol
        "AB12CD34EF56GH78 J90KL12MN34WXYZ",   // a space
    };
    for (const auto& key : bad) {
        SCOPED_TRACE(key);
        Trace::Clear();
        // The file holds a good key on purpose. A malformed variable must not fall back to it: the
        // result is empty, not kSecret.
        WriteIni("attribution_key = " + kSecret + "\n");
        env.Set("MEWDRIFT_ATTRIBUTION_KEY", key);
        Settings::Load();
        EXPECT_EQ(Settings::Get("attribution_key"), "");
        EXPECT_EQ(Settings::Masked("attribution_key"), "");
        // The error names the variable the value came from, never the value, which may be a real
        // key with one typing slip.
        EXPECT_TRUE(Traced("log error \"The attribution_key from MEWDRIFT_ATTRIBUTION_KEY is not"));
        EXPECT_FALSE(SecretLeaked(key));
        EXPECT_FALSE(SecretLeaked(kSecret));
    }
}

TEST_F(SettingsTest, AddressesMustBeHttpOrHttps) {
    Settings::Load();
    // Remembered before the loop, since a refused Set has to leave this very value in place.
    const std::string def = Settings::Get("url_privacy");
    for (const std::string bad : {"ftp://example.com/p", "javascript:alert(1)", "example.com/p", "https://",
                                  "http:///p", "https://exa mple.com/p", "file:///etc/passwd"}) {
        SCOPED_TRACE(bad);
        Trace::Clear();
        Settings::Set("url_privacy", bad);
        EXPECT_EQ(Settings::Get("url_privacy"), def);
        EXPECT_TRUE(Traced("log error \"The url_privacy from an override is not an http or https address"));
    }
    // The scheme is matched without regard to case, and the address is kept as typed, not lowered.
    Settings::Set("url_privacy", "HTTP://Example.com/privacy?lang=ja");
    EXPECT_EQ(Settings::Get("url_privacy"), "HTTP://Example.com/privacy?lang=ja");
}

TEST_F(SettingsTest, MaskedShowsAtMostTheLastFourCharacters) {
    Settings::Load();
    Settings::Set("attribution_key", kSecret);
    EXPECT_EQ(Settings::Masked("attribution_key"), "…WXYZ");
    Settings::Set("ads_game_id", "123");
    // A value shorter than four characters would be shown whole by its last four, so just the
    // ellipsis is left.
    EXPECT_EQ(Settings::Masked("ads_game_id"), "…");
}

class PathsTest : public testing::Test {
protected:
    // These overrides belong to Paths, not to the fixture, and would otherwise carry over into the
    // next test.
    void TearDown() override {
        Paths::SetDataDir("");
        Paths::SetAssetsDir("");
    }
    EnvGuard env;
};

TEST_F(PathsTest, FoldersFollowXdgAndOverrides) {
    env.Set("HOME", "/home/cat");
    env.Set("XDG_DATA_HOME", "/xdg/data");
    env.Set("XDG_CONFIG_HOME", "relative/config");  // not absolute: ignored
    EXPECT_EQ(Paths::DataDir(), "/xdg/data/mewdrift");
    EXPECT_EQ(Paths::ConfigDir(), "/home/cat/.config/mewdrift");
    env.Set("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(Paths::DataDir(), "/home/cat/.local/share/mewdrift");
    Paths::SetDataDir("/saves");
    // A folder set by the program wins over both XDG_DATA_HOME and HOME, and is used as it is,
    // without mewdrift added.
    EXPECT_EQ(Paths::DataDir(), "/saves");

    env.Set("MEWDRIFT_ASSETS", "/art");
    EXPECT_EQ(Paths::AssetsDir(), "/art");
    Paths::SetAssetsDir("/other");
    EXPECT_EQ(Paths::AssetsDir(), "/other");
    env.Set("MEWDRIFT_ASSETS", std::nullopt);
    Paths::SetAssetsDir("");
    // With neither override nor variable there must still be some folder; which one is left open.
    EXPECT_FALSE(Paths::AssetsDir().empty());
}

}  // namespace
