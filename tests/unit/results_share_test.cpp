// Sharing from the result scene: event first, then the text, the store page and the copy
// of the result card in the writable folder.
#include <fstream>
#include <sstream>

#include "framework/finish_managr.h"
#include "platform/settings.h"
#include "results_game.h"

namespace {

// Reads in binary mode so that the bytes compare exactly. A file that cannot be opened gives an
// empty string, not an error.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct ShareCase {
    const char* name;
    bool clear;
    const char* lang;
    const char* button;
    const char* event;
    const char* text;
    const char* picture;
};

class ShareTest : public GameTest, public ::testing::WithParamInterface<ShareCase> {};

// The outcome flag is set before EndScene loads, so that the scene starts with it. The trace is
// then cleared, which leaves only what the tap on the share button causes.
TEST_P(ShareTest, HandsTheTextTheStorePageAndTheCopiedPictureToTheShareSheet) {
    const ShareCase c = GetParam();
    // A clear moves the saved STAGE on when EndScene loads, yet the event and the text must still
    // name stage 5, the one just played.
    Boot(c.lang, {{"STAGE", 5}, {"STAGESUM", 5}});
    if (c.clear)
        FinishManagr::gameClear = true;
    else
        FinishManagr::gameFailed11 = true;
    Load("EndScene");
    Mark();
    Tap(c.button);

    const std::string copy = dir + "/" + c.picture;
    const std::string share = "share " + Trace::Quote(c.text) + " " +
                              Trace::Quote(Settings::Address("store")) + " " + Trace::Quote(copy);
    int event = Index(std::string("event ") + c.event);
    ASSERT_GE(event, 0) << c.event;
    ASSERT_TRUE(Traced(share)) << share;
    // The event must be sent before the share sheet opens, and the count below allows no second
    // event.
    EXPECT_LT(event, Index("share "));
    EXPECT_EQ(Count("event "), 1);
    const std::string original = Bytes(Paths::AssetsDir() + "/" + c.picture);
    // Without this check, a missing original and a missing copy would both read as empty and
    // compare equal.
    EXPECT_FALSE(original.empty());
    EXPECT_EQ(Bytes(copy), original);
}

// The language picks the picture and the wording, while the outcome picks the button, the "Failed"
// ending of the event and the last words of the text.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ShareTest,
    ::testing::Values(
        ShareCase{"ClearEnglish", true, "en", "@OnClickShare", "EN_EndScene_TwitterStage5",
                  "「MEWDRIFT!」\nSTAGE5CLEAR！\n#Mewdrift\n", "Photo_Eng.jpg"},
        ShareCase{"ClearJapanese", true, "ja", "@OnClickShare", "JP_EndScene_TwitterStage5",
                  "ゲーム「ミュードリフト！」\nステージ5クリア！\n#ミュードリフト\n", "Photo.jpg"},
        ShareCase{"FailureEnglish", false, "en", "@OnClickShareFail", "EN_EndScene_TwitterStage5Failed",
                  "「MEWDRIFT!」\nSTAGE5Failed...\n#Mewdrift\n", "Photo_Eng.jpg"},
        ShareCase{"FailureJapanese", false, "ja", "@OnClickShareFail", "JP_EndScene_TwitterStage5Failed",
                  "ゲーム「ミュードリフト！」\nステージ5失敗...\n#ミュードリフト\n", "Photo.jpg"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShareTest, WithoutThePictureTheTextAndPageStillGoOut) {
    // A data folder that lost its pictures.
    char tmpl[] = "/tmp/mewdrift-noassets-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    Boot("en", {{"STAGE", 9}});
    FinishManagr::gameFailed1 = true;
    Load("EndScene");
    // The assets folder is switched only after the scene has loaded and is restored right after
    // the tap, so the missing picture affects nothing but the share.
    Paths::SetAssetsDir(tmpl);
    Mark();
    Tap("@OnClickShareFail");
    Paths::SetAssetsDir("");
    std::filesystem::remove_all(tmpl);

    // The empty quoted string stands where the path of the copied picture would be.
    EXPECT_TRUE(Traced("share " + Trace::Quote("「MEWDRIFT!」\nSTAGE9Failed...\n#Mewdrift\n") + " " +
                       Trace::Quote(Settings::Address("store")) + " \"\""));
    EXPECT_TRUE(Traced("log warning \"sharing without a picture: cannot read "));
    EXPECT_FALSE(std::filesystem::exists(dir + "/Photo_Eng.jpg"));
}

// The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int before the
// minus sign applies. The event must carry the saved number itself, not the wrapped 2147483647.
TEST_F(ShareTest, ASavedStageAtTheSmallestValueDoesNotOverflow) {
    // A broken save: "STAGE" - 1, taken when the scene starts, wraps like the store's integers.
    Boot("en", {{"STAGE", -2147483647 - 1}});
    FinishManagr::gameClear = false;
    Load("EndScene");
    Mark();
    Tap("@OnClickShareFail");
    EXPECT_TRUE(Traced("event EN_EndScene_TwitterStage-2147483648Failed"));
}

}  // namespace
