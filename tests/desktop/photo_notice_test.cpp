// The saved-photo notice: its words in the player's language, and where no notification service
// runs, one log line naming the file.
#include "platform/desktop/PhotoNotice.h"

#include "common/Languages.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace tg::desktop {
namespace {

TEST(PhotoNotice, SaysWhereThePhotoIsInThePlayersLanguage) {
    FileUtils& files = FileUtils::instance();
    files.setDefaultRoot(TG_ASSETS_DIR);
    const struct {
        const char* language;
        const char* summary;
        const char* body;
    } cases[] = {
        {"en", "Photo saved", "TwirlGala-1.png is in /home/a/Pictures"},
        {"fr", "Photo enregistrée", "TwirlGala-1.png est dans /home/a/Pictures"},
        {"ru", "Фото сохранено", "TwirlGala-1.png — в папке /home/a/Pictures"},
    };
    for (const auto& c : cases) {
        files.setLanguageFolder(design::languageFolder(c.language));
        PhotoNoticeWords words;
        ASSERT_TRUE(photoNoticeWords("/home/a/Pictures/TwirlGala-1.png", words)) << c.language;
        EXPECT_EQ(words.summary, c.summary);
        EXPECT_EQ(words.body, c.body);
    }
    files.reset();
}

TEST(PhotoNotice, WithoutANotificationServiceOneLineNamesTheFile) {
    FileUtils::instance().setDefaultRoot(TG_ASSETS_DIR);
    const char* buses[] = {"unix:path=/nonexistent/twirlgala-test-bus", ""};
    for (const char* bus : buses) {
        setenv("DBUS_SESSION_BUS_ADDRESS", bus, 1);
        setenv("XDG_RUNTIME_DIR", "/nonexistent", 1);
        std::vector<std::string> lines;
        setLogSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
        EXPECT_FALSE(announceSavedPhoto("/home/a/Pictures/TwirlGala-20261226-071500.png"));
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
    FileUtils::instance().reset();
}

} // namespace
} // namespace tg::desktop
