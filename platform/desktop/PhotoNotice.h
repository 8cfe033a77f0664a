#pragma once
// A saved photo announced to the player: a desktop notification naming the file where a
// freedesktop notification service runs on the session bus (org.freedesktop.Notifications),
// otherwise one log line. Main thread.

#include <string>

namespace tg::desktop {

// True when a notification went to the service; false when it was logged instead.
bool announceSavedPhoto(const std::string& path);

} // namespace tg::desktop
