// Every attribution event the game may send. Each acceptance script is played and every
// event it sends must match a row; the rows' numbers are decimal without leading zeros.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "app/player.h"
#include "platform/trace.h"

namespace {

namespace fs = std::filesystem;

const std::string N = "(0|[1-9][0-9]*)";
const std::string Lang = "(JP|EN)_";

// The full table, one pattern per row.
const std::vector<std::string>& Table() {
    static const std::vector<std::string> rows = {
        Lang + "FirstScene_Start",
        "JP_FirstScene_Line",
        "JP_FirstScene_ClEARLine",
        "JP_FirstScene_Twitter",
        Lang + "FirstScene_Mofuro1And",
        Lang + "OPScene_OP",
        Lang + "StageSelect_Twitter",
        Lang + "StageSelect_WebSite",
        Lang + "StageSelect_Mofuro1And",
        Lang + "Stage" + N,
        Lang + "HowtoPlay",
        Lang + "HowtoPlay2",
        Lang + "Hinto_Stage" + N + "_" + N,
        Lang + "EndScene_TwitterStage" + N,
        Lang + "EndScene_TwitterStage" + N + "Failed",
        "JP_EndScene_Line",
        Lang + "EndScene_And_Review" + N,
        Lang + "ClearScene_Clear",
        Lang + "ClearTrueScene_ALLClear",
    };
    return rows;
}

bool InTable(const std::string& name) {
    for (const std::string& row : Table())
        if (std::regex_match(name, std::regex(row))) return true;
    return false;
}

TEST(EventTableTest, TheTableTakesExactlyTheNamedForms) {
    for (const char* ok : {"JP_Stage12", "EN_Stage12", "JP_Hinto_Stage32_2", "EN_EndScene_TwitterStage5Failed",
                           "EN_EndScene_And_Review0", "JP_FirstScene_Line", "EN_ClearTrueScene_ALLClear"})
        EXPECT_TRUE(InTable(ok)) << ok;
    for (const char* bad : {"EN_FirstScene_Line", "JP_Stage012", "JP_Stage", "EN_Hinto_Stage3-0", "JP_EndScene_line",
                            "EN_EndScene_Line", "FR_Stage3", "JP_Stage 3", "JP_Hinto_Stage03_0"})
        EXPECT_FALSE(InTable(bad)) << bad;
}

TEST(EventTableTest, EveryScriptedFlowSendsOnlyNamesFromTheTable) {
    const fs::path scripts = fs::path(MEWDRIFT_SOURCE_ASSETS).parent_path() / "tests" / "play";
    std::vector<std::string> paths;
    for (const auto& e : fs::directory_iterator(scripts))
        if (e.path().extension() == ".play") paths.push_back(e.path().string());
    std::sort(paths.begin(), paths.end());
    ASSERT_FALSE(paths.empty()) << "no scripts in " << scripts;

    int events = 0;
    for (const std::string& path : paths) {
        std::vector<std::string> lines;
        Trace::SetSink([&](const std::string& l) { lines.push_back(l); });
        PlayOptions options;
        PlayScripts({path}, options);  // whether its own expectations hold is its own test's business
        Trace::SetSink(nullptr);
        for (const std::string& l : lines) {
            static const std::regex event(R"(^\d+\.\d{3} event (.*)$)");
            std::smatch m;
            if (!std::regex_match(l, m, event)) continue;
            ++events;
            EXPECT_TRUE(InTable(m[1])) << fs::path(path).filename().string() << " sent " << m[1];
        }
    }
    EXPECT_GT(events, 0) << "the scripts send no events at all";
}

}  // namespace
