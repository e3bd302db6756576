// Japanese only on a Japanese device: every other system language plays in English.
#include <cstdlib>
#include <optional>
#include <string>

#include "engine_fixture.h"
#include "platform/services/localization.h"
#include "shell/lang_manager.h"

namespace {
// Listed from strongest to weakest. saved and the values array in Env use the same indexes, so a
// change of order has to be made in all of them.
const char* const kVars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

class LanguageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // All three are cleared, since a leftover LC_ALL from the machine would beat the LANG a
        // test sets.
        for (int i = 0; i < 3; ++i) {
            if (const char* v = std::getenv(kVars[i])) saved[i] = v;
            unsetenv(kVars[i]);
        }
        SystemLanguage::SetOverride("");
        SystemLanguage::SetPlatformLocale("");
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i) {
            if (saved[i])
                setenv(kVars[i], saved[i]->c_str(), 1);
            else
                unsetenv(kVars[i]);
        }
        // langId is static and outlives the scene, so it is put back by hand.
        LangManager::langId = 0;
        EngineTest::TearDown();
    }
    // A null argument unsets its variable, so nothing from the previous case shines through.
    static void Env(const char* lcAll, const char* lcMessages, const char* lang) {
        const char* values[] = {lcAll, lcMessages, lang};
        for (int i = 0; i < 3; ++i) {
            if (values[i])
                setenv(kVars[i], values[i], 1);
            else
                unsetenv(kVars[i]);
        }
    }
    // A title-like scene with the localization component and the language manager.
    void LoadLanguageScene() {
        BuildList::Register(50, "Lang", [this](Scene& s) {
            // As the title does: a second copy of the kept component removes itself.
            Localization* made = s.Create("translationManager").AddComponent<Localization>();
            // On a second load the instance is the copy kept from the earlier scene, and the
            // manager has to be tied to it, because the new one is about to go. made serves when
            // no instance exists yet.
            s.Create("LangManager").AddComponent<LangManager>()->translationManager =
                Localization::instance ? Localization::instance : made;
        });
        Runtime::Get().LoadNow(50);
        // One frame lets the manager's Start run; langId is read after that.
        Frames(1);
        loc = Localization::instance;
    }
    std::optional<std::string> saved[3];
    Localization* loc = nullptr;
};

TEST_F(LanguageTest, OnlyAJapaneseSystemLanguagePlaysInJapanese) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        int langId;
    };
    const Case cases[] = {
        {nullptr, nullptr, "ja_JP.UTF-8", 1},
        {nullptr, nullptr, "ja", 1},
        {"ja_JP.UTF-8", nullptr, nullptr, 1},
        {nullptr, nullptr, "en_US.UTF-8", 0},
        {nullptr, nullptr, "zh_CN.UTF-8", 0},
        {nullptr, nullptr, "ko_KR.UTF-8", 0},
        {nullptr, nullptr, "fr_FR.UTF-8", 0},
        {nullptr, nullptr, "C", 0},
        {nullptr, nullptr, nullptr, 0},
        // The usual precedence: LC_ALL over LC_MESSAGES over LANG.
        {"fr_FR.UTF-8", nullptr, "ja_JP.UTF-8", 0},
        {nullptr, "ja_JP.UTF-8", "en_US.UTF-8", 1},
    };
    for (const Case& c : cases) {
        // Null is swapped for a dash first, as building a std::string from a null pointer is
        // undefined.
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " " + (c.lcMessages ? c.lcMessages : "-") + " " +
                     (c.lang ? c.lang : "-"));
        Env(c.lcAll, c.lcMessages, c.lang);
        // Neither 0 nor 1, so a manager that never ran cannot pass on the previous case's result.
        LangManager::langId = -1;
        LoadLanguageScene();
        EXPECT_EQ(LangManager::langId, c.langId);
        ASSERT_NE(loc, nullptr);
        EXPECT_EQ(loc->currentLanguage, c.langId);
    }
}

TEST_F(LanguageTest, ADeviceChangeWaitsForTheLanguageManagerToRunAgain) {
    Env(nullptr, nullptr, "en_US.UTF-8");
    LoadLanguageScene();
    EXPECT_EQ(LangManager::langId, 0);
    Env(nullptr, nullptr, "ja_JP.UTF-8");
    // Frames alone must not pick up the new LANG; loading the scene again does, as it brings a new
    // manager whose Start reads the language.
    Frames(10);
    EXPECT_EQ(LangManager::langId, 0);
    LoadLanguageScene();
    EXPECT_EQ(LangManager::langId, 1);
}
}  // namespace
