/*
 * Turns a saved photo's path into a title and a text and offers them to the desktop's notification
 * service over D-Bus. announceSavedPhoto fetches the words first, then calls notify, which opens a
 * connection, sends one call and waits for its reply. A step that fails leaves its reason in a
 * string, which ends up in the log line written in place of the notification.
 */
#include "platform/desktop/PhotoNotice.h"

#include "engine/base/Log.h"
#include "platform/desktop/HostWords.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <filesystem>

namespace tg::desktop {

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
// Bounds the blocking wait for the reply to Notify, during which the calling thread stands still.
constexpr int kTimeoutMs = 1000;
constexpr const char* kWords = "host/photoSaved.txt"; // the title, then the text

void replace(std::string& text, const std::string& field, const std::string& value) {
    // Only the first occurrence is filled in; a text without the field stays as it is.
    const std::size_t at = text.find(field);
    if (at != std::string::npos) text.replace(at, field.size(), value);
}

// Whether a session bus is named or at its usual place; without one libdbus would try to start
// a bus of its own for the display.
bool hasSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    // With the error code passed in, a path that can't be examined counts as no bus instead of
    // throwing.
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

// Sends Notify to the session bus's notification service; false with why when there is none.
bool notify(const std::string& summary, const std::string& body, std::string& why) {
    if (!hasSessionBus()) {
        why = "no session bus";
        return false;
    }
    DBusError error;
    dbus_error_init(&error);
    // A private connection, closed again: the game keeps no bus connection between photos.
    DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (!bus) {
        why = error.message ? error.message : "no session bus";
        dbus_error_free(&error);
        return false;
    }
    // libdbus sets bus connections to end the process on a disconnect; without this line a lost
    // session bus would take the game down with it.
    dbus_connection_set_exit_on_disconnect(bus, FALSE);
    bool sent = false;
    if (!dbus_bus_name_has_owner(bus, kService, &error)) {
        why = dbus_error_is_set(&error) ? error.message : "no notification service runs";
    } else if (DBusMessage* call = dbus_message_new_method_call(kService, "/org/freedesktop/Notifications",
                                                                kService, "Notify")) {
        const char* app = "Twirl Gala";
        const char* icon = "twirlgala";
        const char* summaryText = summary.c_str();
        const char* bodyText = body.c_str();
        // 0 replaces no earlier notification, and the -1 below leaves the display time to the
        // service.
        dbus_uint32_t replaces = 0;
        dbus_int32_t expires = -1;
        DBusMessageIter args, actions, hints;
        dbus_message_iter_init_append(call, &args);
        // The order and types must match Notify's signature, susssasa{sv}i. Each basic value is
        // passed by address, so a string goes in as a pointer to its char pointer.
        bool built = dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &app) &&
                     dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) &&
                     dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon) &&
                     dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summaryText) &&
                     dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &bodyText);
        // There are no actions and no hints, but the signature still wants both arrays, so each is
        // opened and closed empty.
        built = built && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions) &&
                dbus_message_iter_close_container(&args, &actions);
        built = built && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
                dbus_message_iter_close_container(&args, &hints);
        built = built && dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expires);
        if (!built) {
            why = "out of memory";
        } else if (DBusMessage* reply =
                       dbus_connection_send_with_reply_and_block(bus, call, kTimeoutMs, &error)) {
            dbus_message_unref(reply);
            sent = true;
        } else {
            why = error.message ? error.message : "no answer";
        }
        dbus_message_unref(call);
    } else {
        why = "out of memory";
    }
    dbus_error_free(&error);
    // A private connection must be closed by its owner before the last reference to it is dropped.
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    return sent;
}

} // namespace

bool photoNoticeWords(const std::string& path, PhotoNoticeWords& words) {
    const std::vector<std::string> lines = hostWords(kWords, 2);
    if (lines.empty()) return false;
    words.summary = lines[0];
    words.body = lines[1];
    // For /home/me/Pictures/a.png, {file} becomes a.png and {folder} becomes /home/me/Pictures.
    // The title is used as it stands.
    replace(words.body, "{file}", std::filesystem::path(path).filename().string());
    replace(words.body, "{folder}", std::filesystem::path(path).parent_path().string());
    return true;
}

bool announceSavedPhoto(const std::string& path, bool toDesktop) {
    // This reason holds when toDesktop is false, as neither branch below is then taken; otherwise
    // a failing branch overwrites it.
    std::string why = "a game playing itself";
    PhotoNoticeWords words;
    if (toDesktop && !photoNoticeWords(path, words))
        why = std::string("no words in ") + kWords;
    else if (toDesktop && notify(words.summary, words.body, why))
        return true;
    TG_LOG_INFO("photo saved: %s (no desktop notification: %s)", path.c_str(), why.c_str());
    return false;
}

} // namespace tg::desktop
