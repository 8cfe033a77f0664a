// What an envelope from the Java side does: the settings keys it writes and the messages it
// sends back, for the two answers the game knows and for everything malformed.
#include "bridge/Incoming.h"
#include "bridge/NDKHelper.h"
#include "tests/bridge/BridgeFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using bridgetest::BridgeFixture;

namespace {

// Feeds envelopes to bridge::receiveFromJava and compares what follows in full: the whole settings
// map and the whole list of replies, so an extra key or reply fails as surely as a lacking one.
// The two table tests clear the settings before each case, so that a case expected to write
// nothing starts from an empty map. Text that does not parse is judged by the captured stderr
// line, and NDKHelper::HandleMessage is also called directly with null members. unity() pastes its
// argument into the JSON unescaped, so a quote or backslash in it would change the envelope.
std::string unity(const std::string& bundleId) {
    return R"({"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":")" + bundleId +
           "\"}}";
}

struct Case {
    std::string envelope;
    std::map<std::string, std::string> settings; // every key written, as JSON text
    std::vector<std::string> sent;               // the envelopes sent back
};

const std::string kHideAd = R"({"calling_method_name":"hideAd"})";

class IncomingTest : public BridgeFixture {};

TEST_F(IncomingTest, RewardedVideoCodes) {
    // Codes 0 and 5 write the same key with opposite values, while 14 and 34 lie just past the
    // runs of video codes and write nothing. The twenty-digit number is too large for 64 bits; it
    // must not end up as 0, which would report an ad as loaded.
    std::vector<Case> cases = {
        {unity("0"), {{"unityAdLoaded", "true"}}, {}},
        {unity("5"), {{"unityAdLoaded", "false"}}, {}},
        {unity("14"), {}, {}},
        {unity("34"), {}, {}},
        {unity("9"), {}, {}},
        {unity("1"), {}, {}},
        {unity("-10"), {}, {}},
        {unity("99999999999999999999"), {}, {}},
        // The leading digits count; text without any reads as 0.
        {unity("21 watched"), {{"video21Viewed", "true"}}, {}},
        {unity(" +21"), {{"video21Viewed", "true"}}, {}},
        {unity("ready"), {{"unityAdLoaded", "true"}}, {}},
        {unity(""), {{"unityAdLoaded", "true"}}, {}},
    };
    // The key is derived from the code: 10 must give video10Viewed, 33 must give video33Viewed.
    for (int code : {10, 11, 12, 13, 20, 21, 22, 23, 30, 31, 32, 33})
        cases.push_back(
            {unity(std::to_string(code)), {{"video" + std::to_string(code) + "Viewed", "true"}}, {}});

    for (const Case& c : cases) {
        // Without this, unityAdLoaded from the "0" case would still be there when "14" expects an
        // empty map.
        clearSettings();
        bridge::receiveFromJava(c.envelope);
        EXPECT_EQ(settings(), c.settings) << c.envelope;
        EXPECT_EQ(sent(), c.sent) << c.envelope;
    }
}

TEST_F(IncomingTest, BannerHeightAndMalformedEnvelopes) {
    // The first two envelopes differ just in member order, which must not matter. A height without
    // digits, "tall", is stored as 0 and still sets scaleY and gets its reply.
    const std::vector<Case> cases = {
        {R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"120"}})",
         {{"adData", "120"}, {"scaleY", "true"}},
         {kHideAd}},
        {R"({"calling_method_params":{"bundleid":"120"},"calling_method_name":"returnFromBanner"})",
         {{"adData", "120"}, {"scaleY", "true"}},
         {kHideAd}},
        {R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"tall"}})",
         {{"adData", "0"}, {"scaleY", "true"}},
         {kHideAd}},
        // Missing or mistyped members: nothing at all.
        {R"({"calling_method_name":"returnFromBanner"})", {}, {}},
        {R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":120}})", {}, {}},
        {R"({"calling_method_name":"returnFromBanner","calling_method_params":["120"]})", {}, {}},
        {R"({"calling_method_name":"returnFromUnity"})", {}, {}},
        {R"({"calling_method_name":"returnFromUnity","calling_method_params":"21"})", {}, {}},
        {R"({"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":null}})", {}, {}},
        {R"({"calling_method_name":"returnFromUnity","calling_method_params":{"code":"21"}})", {}, {}},
        {R"({"calling_method_params":{"bundleid":"21"}})", {}, {}},
        {R"({"calling_method_name":7,"calling_method_params":{"bundleid":"21"}})", {}, {}},
        {R"({"calling_method_name":["returnFromUnity"],"calling_method_params":{"bundleid":"21"}})", {}, {}},
        {R"({"calling_method_name":"returnfromunity","calling_method_params":{"bundleid":"21"}})", {}, {}},
        {R"({"calling_method_name":"onCloseReturn","calling_method_params":{"bundleid":"21"}})", {}, {}},
        {R"(["returnFromUnity",{"bundleid":"21"}])", {}, {}},
        {"{}", {}, {}},
    };
    for (const Case& c : cases) {
        clearSettings();
        // The first three cases each cause a hideAd, so without clearing the second one would find
        // two replies in the record.
        harness_.clearBridgeMessages();
        bridge::receiveFromJava(c.envelope);
        EXPECT_EQ(settings(), c.settings) << c.envelope;
        EXPECT_EQ(sent(), c.sent) << c.envelope;
    }
}

TEST_F(IncomingTest, TextThatIsNotJsonWritesOneErrorLineAndNothingElse) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "error: on line 1: '[' or '{' expected near end of file\n"},
        {"not json", "error: on line 1: '[' or '{' expected near 'not'\n"},
        {"\"returnFromUnity\"", "error: on line 1: '[' or '{' expected near '\"returnFromUnity\"'\n"},
        {R"({"calling_method_name":)", "error: on line 1: unexpected token near end of file\n"},
        {"{\n\"calling_method_name\":\n}", "error: on line 3: unexpected token near '}'\n"},
        {R"({"calling_method_name":"returnFromUnity"} trailing)",
         "error: on line 1: end of file expected near 'trailing'\n"},
        {"{\"calling_method_name\":\"returnFrom\xff\"}",
         "error: on line 1: unable to decode byte 0xff near '\"returnFrom'\n"},
        {std::string("{\"calling_method_name\"") + '\0' + ":1}",
         "error: on line 1: ':' expected near end of file\n"},
    };
    for (const auto& [text, line] : cases) {
        ::testing::internal::CaptureStderr();
        bridge::receiveFromJava(text);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), line) << text;
    }
    // Nothing is cleared between the cases, so one check after the loop covers them all.
    EXPECT_TRUE(settings().empty());
    EXPECT_TRUE(sent().empty());
}

TEST_F(IncomingTest, HandleMessageTakesAbsentMembers) {
    NDKHelper::HandleMessage(nullptr, nullptr);
    // json_string returns a new reference, which the test gives back itself after the call.
    json_t* name = json_string("returnFromUnity");
    NDKHelper::HandleMessage(name, nullptr);
    json_decref(name);
    EXPECT_TRUE(settings().empty());
}

} // namespace
