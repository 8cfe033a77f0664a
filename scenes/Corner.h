#pragma once
// The grown-ups' corner, behind the gear on the main menu and the grown-ups' question: the
// volumes, the language, the store links, video breaks, full screen at start, the picture's
// shape, the exit lock, the break reminder and starting again. Every change is kept
// (CornerSettings) and applied at once; a new language builds the corner again in its words.
// Pictures of corner/ (assets/groups/corner.py); the layout below, design units.

#include "engine/base/Ref.h"
#include "services/CornerSettings.h"
#include "services/loadAd.h"

#include <string>
#include <vector>

namespace tg {
class Event;
class Sprite;
class Touch;
} // namespace tg

class FocusRing;

class Corner : public loadAd {
public:
    // The sliders' track: x from kTrackLeft to kTrackLeft + kTrackWidth, 0 to 100 %.
    static constexpr float kTrackLeft = 90, kTrackWidth = 300;
    static constexpr int kVolumeStep = 10; // percent a tap or an arrow key snaps to

    // Every control, in reading order (the keyboard's order too).
    enum class Control {
        Back,
        Music,
        Effects,
        Speech,
        Language,
        StartAgain,
        StoreLinks,
        VideoBreaks,
        Fullscreen,
        KeepShape,
        ExitLock,
        Breaks,
    };

    static tg::Scene* createScene();
    // Auto-released, or nullptr when building fails.
    static Corner* create();
    bool init() override;
    void onEnter() override;

    bool onTouchBegan(tg::Touch* touch, tg::Event* event);

    // The node a player presses for a control ("Corner/music" and so on), for tests and scripts.
    tg::Node* nodeOf(Control control) const;
    // Does what a press does (a slider: a tap at the fraction 0..1 along it).
    void press(Control control, float along = 0);
    // Left (-1) or Right (+1) on a slider or a choice.
    void adjust(Control control, int step);
    bool isConfirmingStartAgain() const { return confirm_ && confirm_->isVisible(); }
    // Yes on the card that asks before progress goes.
    void confirmStartAgain(bool yes);

    // The language choices in their order: "" (the system's), then every language's code.
    static std::vector<std::string> languageChoices();

protected:
    Corner() = default;
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);

private:
    struct Row {
        Control control;
        tg::Node* node = nullptr;    // what is pressed: a track, a value's pill, a button
        tg::Sprite* knob = nullptr;  // a slider's
        tg::Sprite* value = nullptr; // a choice's picture (its pill)
    };
    void build();
    void show(); // the pictures of every value as the settings hold them
    void apply(Control control);
    void setVolume(Control control, int percent);
    void leave();
    static void startAgain();

    CornerSettings settings_; // as kept in the store
    std::vector<Row> rows_;
    tg::Node* confirm_ = nullptr;
    tg::Node* yes_ = nullptr;
    tg::Node* no_ = nullptr;
    FocusRing* focus_ = nullptr;
    bool leaving_ = false;
};
