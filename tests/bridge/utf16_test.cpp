// Text between the game's UTF-8 and Java's UTF-16: everything valid survives the round trip,
// everything invalid becomes U+FFFD and never costs the text around it.
#include "bridge/jni/Utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace bridge::jni;

namespace {

TEST(Utf16, ValidTextRoundTrips) {
    const std::vector<std::pair<std::string, std::u16string>> cases = {
        {"", u""},
        {"returnFromUnity", u"returnFromUnity"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"\xc3\xa9\xe2\x82\xac", u"\u00e9\u20ac"},
        {"\xf0\x9f\x98\x80", u"\U0001F600"},
        {"\xef\xbf\xbf\xf4\x8f\xbf\xbf", u"\uFFFF\U0010FFFF"},
    };
    for (const auto& [utf8, utf16] : cases) {
        EXPECT_EQ(utf8ToUtf16(utf8), utf16) << utf8;
        EXPECT_EQ(utf16ToUtf8(utf16), utf8) << utf8;
        EXPECT_EQ(sanitizeUtf8(utf8), utf8) << utf8;
    }
}

TEST(Utf16, InvalidInputBecomesReplacementCharacters) {
    const std::vector<std::pair<std::string, std::u16string>> utf8Cases = {
        {"a\xff"
         "b",
         u"a\uFFFDb"},
        {"\xc3", u"\uFFFD"}, // cut short at the end
        {"\xe2\x82"
         "A",
         u"\uFFFDA"},                                  // cut short before ASCII
        {"\xc0\x80", u"\uFFFD"},                       // overlong NUL (the JVM's own form)
        {"\xed\xa0\xbd\xed\xb8\x80", u"\uFFFD\uFFFD"}, // surrogates encoded one by one
        {"\xf4\x90\x80\x80", u"\uFFFD"},               // beyond U+10FFFF
        {"\x80\x80", u"\uFFFD\uFFFD"},                 // continuation bytes alone
    };
    for (const auto& [utf8, utf16] : utf8Cases)
        EXPECT_EQ(utf8ToUtf16(utf8), utf16);

    const std::vector<std::pair<std::u16string, std::string>> utf16Cases = {
        {u"a\xD83D", "a\xef\xbf\xbd"}, // high surrogate at the end
        {u"\xDE00x", "\xef\xbf\xbdx"}, // low surrogate alone
        {u"\xD83D\xD83D\xDE00", "\xef\xbf\xbd\xf0\x9f\x98\x80"},
    };
    for (const auto& [utf16, utf8] : utf16Cases)
        EXPECT_EQ(utf16ToUtf8(utf16), utf8);
}

} // namespace
