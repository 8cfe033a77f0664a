#pragma once
// A saved photo announced to the player: a desktop notification naming the file where a
// freedesktop notification service runs on the session bus (org.freedesktop.Notifications),
// otherwise one log line. Its words are the player's language's, from the asset tree
// (host/photoSaved.txt, searched in the language's folder first). Main thread.

#include <string>

namespace tg::desktop {

struct PhotoNoticeWords {
    std::string summary, body;
};

// The notification's words for the photo at path, in the asset tree's current language; false
// when the tree has none.
bool photoNoticeWords(const std::string& path, PhotoNoticeWords& words);

// True when a notification went to the service; false when it was logged instead. toDesktop
// false only logs (a game playing itself keeps the player's desktop quiet).
bool announceSavedPhoto(const std::string& path, bool toDesktop = true);

} // namespace tg::desktop
