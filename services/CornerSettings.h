#pragma once
// What a family sets in the grown-ups' corner, each value under its own settings key
// (common/SettingsKeys.h). Values are read from the store whenever they are needed (memory reads)
// and checked: a value of the wrong type or out of range is defaulted or clamped, said in one log
// line and written back corrected, so the next read finds it sound.

#include <string>

namespace tg {
class SettingsStore;
} // namespace tg

class CornerSettings {
public:
    static constexpr int kFullVolume = 100;
    // The break reminder's choices in minutes; 0 is off.
    static constexpr int kBreakChoices[] = {0, 15, 30, 45, 60};

    int musicVolume = kFullVolume; // percent; 0 is off
    int effectsVolume = kFullVolume;
    int speechVolume = kFullVolume;
    std::string language; // "" : the system's (the browser's); else one of design::kLanguages
    bool storeLinks = true;
    bool noVideoBreaks = false;
    bool fullscreenAtStart = false;
    bool keepShape = false;
    bool exitLock = false;
    int breakMinutes = 0;

    // The settings in force, read (and checked) from the game's store.
    static CornerSettings current();
    // Reads every value from store, checked as above.
    static CornerSettings load(tg::SettingsStore& store);
    // Writes every value under its key.
    void save(tg::SettingsStore& store) const;

    // Volume in 0..1 for a percentage.
    static float gain(int percent) { return static_cast<float>(percent) / kFullVolume; }
};
