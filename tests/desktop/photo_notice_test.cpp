// The saved-photo notice where no notification service runs: one log line naming the file.
#include "platform/desktop/PhotoNotice.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace tg::desktop {
namespace {

TEST(PhotoNotice, WithoutANotificationServiceOneLineNamesTheFile) {
    // Two ways to have no session bus: an address whose socket does not exist, and an empty one.
    // XDG_RUNTIME_DIR is moved away too, since a D-Bus client may look there for the user's bus
    // socket.
    const char* buses[] = {"unix:path=/nonexistent/twirlgala-test-bus", ""};
    for (const char* bus : buses) {
        setenv("DBUS_SESSION_BUS_ADDRESS", bus, 1);
        setenv("XDG_RUNTIME_DIR", "/nonexistent", 1);
        std::vector<std::string> lines;
        setLogSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
        EXPECT_FALSE(announceSavedPhoto("/home/a/Pictures/TwirlGala-20261226-071500.png"));
        // The sink writes to a vector local to this pass, so it is taken off before an assertion
        // can leave the loop.
        setLogSink({});
        ASSERT_EQ(lines.size(), 1u) << bus;
        EXPECT_EQ(lines[0].rfind("photo saved: /home/a/Pictures/TwirlGala-20261226-071500.png (no desktop "
                                 "notification: ",
                                 0),
                  0u)
            << lines[0];
    }
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("XDG_RUNTIME_DIR");
}

} // namespace
} // namespace tg::desktop
