// The bridge's scenario words: `message` delivers as the Java side would, `sent` reports what went
// out since it last reported, and bad arguments are answered with what is wrong.
#include "bridge/BridgeCommands.h"
#include "bridge/SendMessageWithParams.h"
#include "engine/scenario/ScenarioCommands.h"
#include "tests/bridge/BridgeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using bridgetest::BridgeFixture;
using tg::ScenarioCommands;

namespace {

// Runs the scenario words through their registered handlers, collecting in output_ the lines they
// print.
class CommandsTest : public BridgeFixture {
protected:
    void SetUp() override {
        bridge::addScenarioCommands();
        ScenarioCommands::instance().setOutput([this](const std::string& line) { output_.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is replaced before the fixture is destroyed.
        ScenarioCommands::instance().setOutput({});
        bridge::removeScenarioCommands();
        BridgeFixture::TearDown();
    }
    // Returns the handler's answer: "" on success, otherwise the complaint. The name must be
    // registered, since the result of find is dereferenced unchecked.
    static std::string run(const std::string& name, const std::vector<std::string>& args) {
        return ScenarioCommands::instance().find(name)->handler(args);
    }
    std::vector<std::string> output_;
};

TEST_F(CommandsTest, MessageDeliversAndSentReportsOnce) {
    EXPECT_EQ(run("message", {"returnFromBanner", R"({"bundleid":"120"})"}), "");
    EXPECT_EQ(tg::SettingsStore::instance().getInt("adData"), 120);
    // The spaces around the JSON tokens must not matter; the id 21 ends up inside the key
    // video21Viewed.
    EXPECT_EQ(run("message", {"returnFromUnity", R"( {"bundleid" : "21"} )"}), "");
    EXPECT_TRUE(tg::SettingsStore::instance().getBool("video21Viewed"));
    // Sent with no parameters, so its record holds just calling_method_name. The expected list
    // also has a hideAd before it, which the test never sends itself.
    SendMessageWithParams("savePhoto", nullptr);

    EXPECT_EQ(run("sent", {}), "");
    // The first call used up both messages, so this one must print an empty list.
    EXPECT_EQ(run("sent", {}), "");
    EXPECT_EQ(
        output_,
        (std::vector<std::string>{
            R"({"dump":"sent","messages":["{\"calling_method_name\":\"hideAd\"}","{\"calling_method_name\":\"savePhoto\"}"]})",
            R"({"dump":"sent","messages":[]})",
        }));
}

TEST_F(CommandsTest, BadArgumentsSayWhatIsWrong) {
    // Each case breaks one rule: too few or too many arguments, an empty name beside valid JSON,
    // then an unquoted key.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "needs a message name and at most one JSON value"},
        {{"a", "{}", "{}"}, "needs a message name and at most one JSON value"},
        {{"", "{}"}, "the message name is empty"},
        {{"returnFromUnity", "{bundleid:0}"},
         "the parameters are not JSON: string or '}' expected near 'bundleid'"},
    };
    for (const auto& [args, why] : cases)
        EXPECT_EQ(run("message", args), why);
    EXPECT_EQ(run("sent", {"now"}), "takes no arguments");
    // A refused message must leave no trace in the settings, which start out empty for the test.
    EXPECT_TRUE(settings().empty());
}

} // namespace
