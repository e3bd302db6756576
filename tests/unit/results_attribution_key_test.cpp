// The attribution key reaches the service and nothing else: not the trace, the log or
// events.log, whatever the flow.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "framework/finish_managr.h"
#include "results_game.h"

namespace {

const char* kKey = "Q7W2E9R4T1Y6U3I8O5P0ASDFGHJKLZXC";

class AttributionKeyTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        setenv("MEWDRIFT_ATTRIBUTION_KEY", kKey, 1);
    }
    void TearDown() override {
        unsetenv("MEWDRIFT_ATTRIBUTION_KEY");
        GameTest::TearDown();
    }
};

TEST_F(AttributionKeyTest, NeverLeavesTheService) {
    Boot("ja", {{"STAGE", 4}, {"UnicountScene", 2}});
    FinishManagr::gameClear = true;
    Load("EndScene");
    Wait(5.0);  // the advert scene of the third visit comes and goes
    Runtime::Get().ApplicationPause(true);
    Runtime::Get().ApplicationPause(false);
    Tap("@OnClickShare");
    Tap("@OnTapReview");
    Tap("@Line");
    Load(36);
    Load(38);
    Frames(3);

    EXPECT_GE(Count("connect"), 1) << "the service was connected with the key";
    EXPECT_GE(Count("event "), 5);
    std::string all;
    for (auto& l : Trace::Lines()) all += l + "\n";
    std::ifstream events(dir + "/events.log");
    std::ostringstream logged;
    logged << events.rdbuf();
    EXPECT_FALSE(logged.str().empty());
    // Neither the key nor any long piece of it.
    const std::string key = kKey;
    for (size_t at = 0; at + 8 <= key.size(); ++at) {
        EXPECT_EQ(all.find(key.substr(at, 8)), std::string::npos) << "trace holds " << key.substr(at, 8);
        EXPECT_EQ(logged.str().find(key.substr(at, 8)), std::string::npos) << "events.log holds " << key.substr(at, 8);
    }
}

}  // namespace
