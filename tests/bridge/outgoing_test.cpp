// What the game sends: the envelope text for each kind of parameter, and the way out without a
// Java side (nothing delivered, the caller not told, the record still kept).
#include "bridge/Envelope.h"
#include "bridge/NDKHelper.h"
#include "bridge/Outgoing.h"
#include "bridge/SendMessageWithParams.h"
#include "engine/base/Value.h"
#include "engine/scene/Node.h"
#include "tests/bridge/BridgeFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using bridgetest::BridgeFixture;
using namespace tg;

namespace {

// Checks the text encodeEnvelope makes from a name and a parameter tree, then what
// SendMessageWithParams does with no Java side behind it. dictionary() and array() build the trees
// from engine objects, nested as needed. Encoding is compared as exact text, member order and
// escapes included, while sending is judged by the envelopes left in the outgoing record. That
// record is kept apart from delivery, so it fills even though nothing reaches Java.
Dictionary* dictionary(std::initializer_list<std::pair<std::string, Ref*>> items) {
    Dictionary* d = Dictionary::create();
    for (const auto& [key, value] : items)
        d->setObject(value, key);
    return d;
}

Array* array(std::initializer_list<Ref*> items) {
    Array* a = Array::create();
    for (Ref* item : items)
        a->addObject(item);
    return a;
}

class OutgoingTest : public BridgeFixture {};

TEST_F(OutgoingTest, EnvelopeText) {
    struct Case {
        std::string what;
        std::string name;
        // A function and not a ready object, so the parameters are built just before they are
        // encoded, not all together when the table is made.
        std::function<Ref*()> params;
        std::string envelope;
    };
    // An unsupported object vanishes together with its key or its place in the list: the node
    // before "kept" leaves no null behind. As the parameters themselves it takes the whole
    // calling_method_params member with it. An empty name gives an empty text even when there are
    // parameters.
    const std::vector<Case> cases = {
        {"no params", "savePhoto", [] { return nullptr; }, R"({"calling_method_name":"savePhoto"})"},
        {"the game's params", "loadAdMobBanner",
         [] {
             return dictionary({{"bundleid", String::create("loadADMob")}});
         },
         R"({"calling_method_name":"loadAdMobBanner","calling_method_params":{"bundleid":"loadADMob"}})"},
        {"nested", "m",
         [] {
             return dictionary(
                 {{"list", array({String::create("a"), dictionary({{"k", String::create("v")}})})}});
         },
         R"({"calling_method_name":"m","calling_method_params":{"list":["a",{"k":"v"}]}})"},
        {"empty containers", "m",
         [] {
             return dictionary({{"a", array({})}, {"d", dictionary({})}});
         },
         R"({"calling_method_name":"m","calling_method_params":{"a":[],"d":{}}})"},
        {"text params", "m", [] { return String::create("x"); },
         R"({"calling_method_name":"m","calling_method_params":"x"})"},
        {"unsupported kinds are left out", "m",
         [] {
             return dictionary(
                 {{"node", Node::create()}, {"list", array({Node::create(), String::create("kept")})}});
         },
         R"({"calling_method_name":"m","calling_method_params":{"list":["kept"]}})"},
        {"unsupported params", "m", [] { return Node::create(); }, R"({"calling_method_name":"m"})"},
        {"escapes: quotes, controls, non-ASCII", "m\xc3\xa9",
         [] {
             return dictionary({{"t\"\n", String::create("\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\\")}});
         },
         R"({"calling_method_name":"m\u00E9","calling_method_params":{"t\"\n":"\u00E9\u20AC\uD83D\uDE00\\"}})"},
        {"bad UTF-8 becomes U+FFFD", "m",
         [] {
             return dictionary({{"k\xff", String::create("a\xc3")}});
         },
         R"({"calling_method_name":"m","calling_method_params":{"k\uFFFD":"a\uFFFD"}})"},
        {"empty name", "", [] { return String::create("x"); }, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bridge::encodeEnvelope(c.name, c.params()), c.envelope) << c.what;
}

TEST_F(OutgoingTest, ContainerHoldingItselfStillEncodes) {
    Dictionary* loop = dictionary({{"name", String::create("x")}});
    loop->setObject(loop, "self");
    const std::string text = bridge::encodeEnvelope("m", loop);
    EXPECT_NE(text.find(R"("name":"x")"), std::string::npos);
    // The nesting has no end, so encoding has to cut it off somewhere. The test fixes no depth,
    // just that the text stays small and the ordinary member survives.
    EXPECT_LT(text.size(), 10000u);
    loop->removeObjectForKey("self"); // breaks the cycle so the dictionary can go
}

TEST_F(OutgoingTest, WithoutJavaSideNothingIsDeliveredButTheRecordIsKept) {
    // deliverToJava reports the failure to its caller; SendMessageWithParams has no result to pass
    // it on.
    EXPECT_FALSE(bridge::deliverToJava(R"({"calling_method_name":"showAd"})"));
    SendMessageWithParams("showAd", nullptr);
    // An empty name yields no envelope, so this call leaves no entry: three sends, two records.
    SendMessageWithParams("", dictionary({{"bundleid", String::create("loadADMob")}}));
    SendMessageWithParams("loadAdMobInterstitial", dictionary({{"bundleid", String::create("loadADMob")}}));
    EXPECT_EQ(
        sent(),
        (std::vector<std::string>{
            R"({"calling_method_name":"showAd"})",
            R"({"calling_method_name":"loadAdMobInterstitial","calling_method_params":{"bundleid":"loadADMob"}})",
        }));
    // With recording off, hideAd is not added, but the two earlier entries stay and can still be
    // read.
    bridge::OutgoingLog::instance().setRecording(false);
    SendMessageWithParams("hideAd", nullptr);
    EXPECT_EQ(sent().size(), 2u);
    EXPECT_EQ(harness_.bridgeMessageNames(), (std::vector<std::string>{"showAd", "loadAdMobInterstitial"}));
}

} // namespace
