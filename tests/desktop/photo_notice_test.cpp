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

// The words come from the language's table (reviewers change them), so beyond English the test asks
// for the language's own words with the file and the folder put in, not for particular words.
TEST(PhotoNotice, SaysWhereThePhotoIsInThePlayersLanguage) {
    FileUtils& files = FileUtils::instance();
    files.setDefaultRoot(TG_ASSETS_DIR);
    const std::string file = "TwirlGala-1.png", folder = "/home/a/Pictures";
    PhotoNoticeWords english;
    ASSERT_TRUE(photoNoticeWords(folder + "/" + file, english));
    EXPECT_EQ(english.summary, "Photo saved");
    EXPECT_EQ(english.body, file + " is in " + folder);
    for (const char* language : {"fr", "ru", "tr"}) {
        files.setLanguageFolder(design::languageFolder(language));
        PhotoNoticeWords words;
        ASSERT_TRUE(photoNoticeWords(folder + "/" + file, words)) << language;
        EXPECT_NE(words.summary, english.summary) << language;
        EXPECT_NE(words.body, english.body) << language;
        EXPECT_NE(words.body.find(file), std::string::npos) << language << ": " << words.body;
        EXPECT_NE(words.body.find(folder), std::string::npos) << language << ": " << words.body;
        EXPECT_EQ(words.body.find('{'), std::string::npos) << language << ": " << words.body;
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
