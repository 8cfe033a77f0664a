// The way a link leaves the game on every host: the web address it opens at, and a refused link
// never reaching the host.
#include "platform/shared/WebLinkOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tg::host {
namespace {

// Keeps the addresses it is asked to open.
class AddressLog : public WebLinkOpener {
public:
    std::vector<std::string> opened;

protected:
    bool openAddress(const std::string& address) override {
        opened.push_back(address);
        return true;
    }
};

TEST(WebLinkOpener, OpensTheWebAddressAndRefusesEverythingElse) {
    const struct {
        const char* url;
        const char* address; // "" refused
    } cases[] = {
        {"market://search?q=pub:Mopsalt", "https://play.google.com/store/search?q=pub:Mopsalt"},
        {"market://details?id=co.mopsalt.twirlgala",
         "https://play.google.com/store/apps/details?id=co.mopsalt.twirlgala"},
        {"https://x.org/?a=1&b=2", "https://x.org/?a=1&b=2"},
        {"http://x.org/", "http://x.org/"},
        {"market://other", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"--help", ""},
        {"https://x.org/a b", ""},
        {"http://a\nb", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(WebLinkOpener::webAddressFor(c.url), c.address);
        AddressLog opener;
        const bool refused = *c.address == '\0';
        EXPECT_EQ(opener.open(c.url), !refused);
        EXPECT_EQ(opener.opened, refused ? std::vector<std::string>{} : std::vector<std::string>{c.address});
    }
}

} // namespace
} // namespace tg::host
