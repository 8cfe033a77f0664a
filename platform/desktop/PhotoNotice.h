#pragma once
// A saved photo announced to the player: a desktop notification naming the file where a
// freedesktop notification service runs on the session bus (org.freedesktop.Notifications),
// otherwise one log line. Main thread.

#include <string>

namespace tg::desktop {

// True when a notification went to the service; false when it was logged instead. toDesktop
// false only logs (a game playing itself keeps the player's desktop quiet).
bool announceSavedPhoto(const std::string& path, bool toDesktop = true);

} // namespace tg::desktop
