// Every attribution event the game may send, with the scene that sends it. Each acceptance
// script is played and every event it sends must match a row and come while that row's
// scene is loaded; the rows' numbers are decimal without leading zeros.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/player.h"
#include "platform/trace.h"

namespace {

namespace fs = std::filesystem;

const std::string N = "(0|[1-9][0-9]*)";
const std::string Lang = "(JP|EN)_";

struct Row {
    std::string name;   // the event name, as a pattern
    std::string scene;  // the scene whose controller sends it, as a pattern
};

// The full table.
const std::vector<Row>& Table() {
    static const std::vector<Row> rows = {
        {Lang + "FirstScene_Start", "FirstScene"},
        {"JP_FirstScene_Line", "FirstScene"},
        {"JP_FirstScene_ClEARLine", "FirstScene"},
        {"JP_FirstScene_Twitter", "FirstScene"},
        {Lang + "FirstScene_Mofuro1And", "FirstScene"},
        {Lang + "OPScene_OP", "OPScene"},
        {Lang + "StageSelect_Twitter", "StageSelectScene"},
        {Lang + "StageSelect_WebSite", "StageSelectScene"},
        {Lang + "StageSelect_Mofuro1And", "StageSelectScene"},
        {Lang + "Stage" + N, "SeniScene"},
        {Lang + "HowtoPlay", "Stage1"},
        {Lang + "HowtoPlay2", "Stage3"},
        // Both hint menus: any stage scene, and the result scene.
        {Lang + "Hinto_Stage" + N + "_" + N, "Stage[1-9][0-9]*|EndScene"},
        {Lang + "EndScene_TwitterStage" + N, "EndScene"},
        {Lang + "EndScene_TwitterStage" + N + "Failed", "EndScene"},
        {"JP_EndScene_Line", "EndScene"},
        {Lang + "EndScene_And_Review" + N, "EndScene"},
        {Lang + "ClearScene_Clear", "ClearScene"},
        {Lang + "ClearTrueScene_ALLClear", "ClearTrueScene"},
    };
    return rows;
}

const Row* RowOf(const std::string& name) {
    for (const Row& row : Table())
        if (std::regex_match(name, std::regex(row.name))) return &row;
    return nullptr;
}

bool InTable(const std::string& name) { return RowOf(name) != nullptr; }

TEST(EventTableTest, TheTableTakesExactlyTheNamedForms) {
    for (const char* ok : {"JP_Stage12", "EN_Stage12", "JP_Hinto_Stage32_2", "EN_EndScene_TwitterStage5Failed",
                           "EN_EndScene_And_Review0", "JP_FirstScene_Line", "EN_ClearTrueScene_ALLClear"})
        EXPECT_TRUE(InTable(ok)) << ok;
    for (const char* bad : {"EN_FirstScene_Line", "JP_Stage012", "JP_Stage", "EN_Hinto_Stage3-0", "JP_EndScene_line",
                            "EN_EndScene_Line", "FR_Stage3", "JP_Stage 3", "JP_Hinto_Stage03_0"})
        EXPECT_FALSE(InTable(bad)) << bad;
}

// The scenes loaded at each point of a trace, from its scene lines.
class LoadedScenes {
public:
    // Takes a trace line; true when it was a scene line.
    bool Take(const std::string& line) {
        static const std::regex scene(R"(^\d+\.\d{3} scene([+-]?) (\S+) \d+$)");
        std::smatch m;
        if (!std::regex_match(line, m, scene)) return false;
        if (m[1] == "")
            loaded_ = {m[2]};
        else if (m[1] == "+")
            loaded_.insert(m[2]);
        else
            loaded_.erase(m[2]);
        return true;
    }
    bool Any(const std::string& pattern) const {
        const std::regex re(pattern);
        return std::any_of(loaded_.begin(), loaded_.end(), [&](const std::string& s) { return std::regex_match(s, re); });
    }
    std::string Names() const {
        std::string out;
        for (const auto& s : loaded_) out += (out.empty() ? "" : "+") + s;
        return out.empty() ? "none" : out;
    }

private:
    std::set<std::string> loaded_;
};

TEST(EventTableTest, EveryScriptedFlowSendsOnlyNamesFromTheTableFromTheirScenes) {
    const fs::path scripts = fs::path(MEWDRIFT_SOURCE_ASSETS).parent_path() / "tests" / "play";
    std::vector<std::string> paths;
    for (const auto& e : fs::directory_iterator(scripts))
        if (e.path().extension() == ".play") paths.push_back(e.path().string());
    std::sort(paths.begin(), paths.end());
    ASSERT_FALSE(paths.empty()) << "no scripts in " << scripts;

    std::set<const Row*> seen;
    for (const std::string& path : paths) {
        std::vector<std::string> lines;
        Trace::SetSink([&](const std::string& l) { lines.push_back(l); });
        PlayOptions options;
        PlayScripts({path}, options);  // whether its own expectations hold is its own test's business
        Trace::SetSink(nullptr);
        const std::string script = fs::path(path).filename().string();
        LoadedScenes scenes;
        for (const std::string& l : lines) {
            if (scenes.Take(l)) continue;
            static const std::regex event(R"(^\d+\.\d{3} event (.*)$)");
            std::smatch m;
            if (!std::regex_match(l, m, event)) continue;
            const Row* row = RowOf(m[1]);
            if (!row) {
                ADD_FAILURE() << script << " sent " << m[1] << ", which is not in the table";
                continue;
            }
            seen.insert(row);
            EXPECT_TRUE(scenes.Any(row->scene))
                << script << " sent " << m[1] << " with " << scenes.Names() << " loaded, not " << row->scene;
            // Inside a stage, a hint event names that stage's build index.
            static const std::regex hint(R"(^(JP|EN)_Hinto_Stage(\d+)_\d+$)");
            std::smatch h;
            const std::string name = m[1];
            if (std::regex_match(name, h, hint) && !scenes.Any("EndScene")) {
                EXPECT_TRUE(scenes.Any("Stage" + std::to_string(std::stoi(h[2]) - 2)))
                    << script << " sent " << name << " with " << scenes.Names() << " loaded";
            }
        }
    }
    // The scripts reach most rows; the ones they miss are listed so that a lost flow shows.
    std::string missed;
    for (const Row& row : Table())
        if (!seen.count(&row)) missed += " " + row.name;
    RecordProperty("rows_not_scripted", missed);
    EXPECT_FALSE(seen.empty()) << "the scripts send no events at all";
}

}  // namespace
