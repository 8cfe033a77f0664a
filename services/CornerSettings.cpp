/*
 * Turns the stored keys of the grown-ups' corner into a CornerSettings object and back. load()
 * passes each key through a reader for its type, which answers the default for an absent key and
 * repairs a bad stored value on the spot, so reading can also write to the store. save() writes
 * the fields as they are, without these checks; a bad value saved there is caught by the next
 * load().
 */
#include "services/CornerSettings.h"

#include "common/Languages.h"
#include "common/SettingsKeys.h"
#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>

using tg::SettingsStore;

namespace {

// A value of another type answers each getter's default: two different defaults tell it apart
// from a stored value.
bool readBool(SettingsStore& store, const char* key, bool fallback) {
    // An absent key is normal, so it gets no warning and no write: reading leaves it absent.
    if (!store.hasKey(key)) return fallback;
    const bool value = store.getBool(key, false);
    if (value != store.getBool(key, true)) {
        TG_LOG_WARN("settings: \"%s\" holds %s, not true or false; using %s", key,
                    store.valueAsJson(key).c_str(), fallback ? "true" : "false");
        store.setBool(key, fallback);
        return fallback;
    }
    return value;
}

int readInt(SettingsStore& store, const char* key, int fallback, int lowest, int highest) {
    if (!store.hasKey(key)) return fallback;
    const int value = store.getInt(key, INT_MIN);
    // A stored INT_MIN still counts as a whole number, since both reads answer it; the clamp below
    // then deals with it.
    if (value != store.getInt(key, INT_MAX)) {
        TG_LOG_WARN("settings: \"%s\" holds %s, not a whole number; using %d", key,
                    store.valueAsJson(key).c_str(), fallback);
        store.setInt(key, fallback);
        return fallback;
    }
    // A volume stored as 150 becomes 100 and one of -5 becomes 0. Only stored values are clamped,
    // so the fallback must itself lie in range.
    const int clamped = std::clamp(value, lowest, highest);
    if (clamped != value) {
        TG_LOG_WARN("settings: \"%s\" holds %d, beyond %d to %d; using %d", key, value, lowest, highest,
                    clamped);
        store.setInt(key, clamped);
    }
    return clamped;
}

int readVolume(SettingsStore& store, const char* key) {
    return readInt(store, key, CornerSettings::kFullVolume, 0, CornerSettings::kFullVolume);
}

// The nearest of the reminder's choices (a hand-edited 20 becomes 15).
int readBreak(SettingsStore& store) {
    const int minutes = readInt(store, keys::breakMinutes, 0, 0, 60);
    // The choices lie 15 apart, so no whole number is midway between two: 22 is 7 from 15 and 8
    // from 30, giving 15. A stored 90 has already been cut to 60 and passes unchanged.
    const int* nearest =
        std::min_element(std::begin(CornerSettings::kBreakChoices), std::end(CornerSettings::kBreakChoices),
                         [minutes](int a, int b) { return std::abs(a - minutes) < std::abs(b - minutes); });
    if (*nearest != minutes) {
        TG_LOG_WARN("settings: \"%s\" holds %d, not one of the choices; using %d", keys::breakMinutes,
                    minutes, *nearest);
        store.setInt(keys::breakMinutes, *nearest);
    }
    return *nearest;
}

std::string readLanguage(SettingsStore& store) {
    if (!store.hasKey(keys::language)) return "";
    const std::string value = store.getString(keys::language, "-");
    const bool text = value == store.getString(keys::language, "+");
    const bool known =
        value.empty() || std::any_of(std::begin(design::kLanguages), std::end(design::kLanguages),
                                     [&](const design::Language& l) { return value == l.code; });
    if (text && known) return value;
    TG_LOG_WARN("settings: \"%s\" holds %s, not a language the game speaks; using the system's",
                keys::language, store.valueAsJson(keys::language).c_str());
    // The empty text counts as known above, so the next read accepts it and the warning is not
    // repeated.
    store.setString(keys::language, "");
    return "";
}

} // namespace

CornerSettings CornerSettings::current() {
    return load(SettingsStore::instance());
}

CornerSettings CornerSettings::load(SettingsStore& store) {
    // The fallbacks passed below repeat the field initialisers in the class. Change both together,
    // or a default-built object and one loaded from an empty store would differ.
    CornerSettings s;
    s.musicVolume = readVolume(store, keys::musicVolume);
    s.effectsVolume = readVolume(store, keys::effectsVolume);
    s.speechVolume = readVolume(store, keys::speechVolume);
    s.language = readLanguage(store);
    s.storeLinks = readBool(store, keys::storeLinks, true);
    s.noVideoBreaks = readBool(store, keys::noVideoBreaks, false);
    s.fullscreenAtStart = readBool(store, keys::fullscreenAtStart, false);
    s.keepShape = readBool(store, keys::keepShape, false);
    s.exitLock = readBool(store, keys::exitLock, false);
    s.breakMinutes = readBreak(store);
    return s;
}

// Afterwards every key is present, so later loads no longer use the defaults for absent keys.
void CornerSettings::save(SettingsStore& store) const {
    store.setInt(keys::musicVolume, musicVolume);
    store.setInt(keys::effectsVolume, effectsVolume);
    store.setInt(keys::speechVolume, speechVolume);
    store.setString(keys::language, language);
    store.setBool(keys::storeLinks, storeLinks);
    store.setBool(keys::noVideoBreaks, noVideoBreaks);
    store.setBool(keys::fullscreenAtStart, fullscreenAtStart);
    store.setBool(keys::keepShape, keepShape);
    store.setBool(keys::exitLock, exitLock);
    store.setInt(keys::breakMinutes, breakMinutes);
}
