/*
 * Draws the settings screen and turns touches and keys into stored settings. build makes a row of
 * pictures for each control; touches and the focus ring's activation go to press, the ring's steps
 * to adjust. Both change the layer's own settings_, then apply stores the value, puts some of them
 * in force and has show redraw the rows. Changing the language replaces the whole scene instead.
 * Starting again goes through a confirm card, and leaving_ shuts out further touches once the
 * screen is being replaced.
 */
#include "scenes/Corner.h"

#include "common/Design.h"
#include "common/Languages.h"
#include "common/SettingsKeys.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/storage/SettingsStore.h"
#include "scenes/FocusRing.h"
#include "scenes/HitTest.h"
#include "scenes/Screens.h"
#include "services/GameLanguage.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace tg;

namespace {

constexpr const char* kSelectionSound = "sounds/selection.mp3";
constexpr const char* kSpeechSample = "sounds/welcome.mp3";
constexpr float kLeftColumn = 240, kLabelX = 640, kValueX = 850;

// One line of the layout table. build walks the table in order, so the order is also that of the
// focus ring, after the Back button.
struct Place {
    Corner::Control control;
    const char* name;  // its label's picture, corner/<name>.png, and its node's name
    Vec2 label, value; // centres
};

// The layout, in reading order: the sliders and the language down the left, the switches down
// the right.
constexpr Place kPlaces[] = {
    {Corner::Control::Music, "music", {kLeftColumn, 506}, {kLeftColumn, 470}},
    {Corner::Control::Effects, "effects", {kLeftColumn, 416}, {kLeftColumn, 380}},
    {Corner::Control::Speech, "speech", {kLeftColumn, 326}, {kLeftColumn, 290}},
    {Corner::Control::Language, "language", {kLeftColumn, 236}, {kLeftColumn, 194}},
    {Corner::Control::StartAgain, "startAgain", {0, 0}, {kLeftColumn, 90}},
    {Corner::Control::StoreLinks, "storeLinks", {kLabelX, 500}, {kValueX, 500}},
    {Corner::Control::VideoBreaks, "videoBreaks", {kLabelX, 422}, {kValueX, 422}},
    {Corner::Control::Fullscreen, "fullscreen", {kLabelX, 344}, {kValueX, 344}},
    {Corner::Control::KeepShape, "keepShape", {kLabelX, 266}, {kValueX, 266}},
    {Corner::Control::ExitLock, "exitLock", {kLabelX, 188}, {kValueX, 188}},
    {Corner::Control::Breaks, "breaks", {kLabelX, 110}, {kValueX, 110}},
};

bool isSlider(Corner::Control c) {
    return c == Corner::Control::Music || c == Corner::Control::Effects || c == Corner::Control::Speech;
}

// The keys progress lives under: the seen flags, the level, the watched videos.
std::vector<std::string> progressKeys() {
    // None of the corner's own settings is listed, so volumes, language and switches survive
    // starting again. A new progress key has to be added here, or it stays behind after the wipe.
    std::vector<std::string> keys{
        keys::selectionCheck,      keys::Check1,      keys::Check2, keys::Check3, keys::Check4, keys::cLevel,
        keys::HandPointerPosition, keys::newImagePath};
    for (int code : keys::kVideoCodes)
        keys.push_back(keys::videoViewed(code));
    return keys;
}

// Returns a reference, so the same helper reads and writes. Whatever is not Music or Effects falls
// through to the speech volume, so call it for the three sliders only.
int& volumeOf(CornerSettings& s, Corner::Control c) {
    return c == Corner::Control::Music     ? s.musicVolume
           : c == Corner::Control::Effects ? s.effectsVolume
                                           : s.speechVolume;
}

// Only pictures given a nodeName can be found by path; build names the ones that take presses and
// leaves labels and knobs unnamed.
Sprite* addPicture(Node* parent, const std::string& name, Vec2 at, const std::string& nodeName = "") {
    Sprite* sprite = Sprite::create(name);
    sprite->setPosition(at);
    if (!nodeName.empty()) sprite->setName(nodeName);
    parent->addChild(sprite);
    return sprite;
}

} // namespace

Scene* Corner::createScene() {
    Scene* scene = Scene::create();
    if (Corner* layer = create()) scene->addChild(layer);
    return scene;
}

Corner* Corner::create() {
    return makeAutoreleased<Corner>();
}

std::vector<std::string> Corner::languageChoices() {
    // One entry more than the language table, whose codes follow in their own order. adjust steps
    // round this list, so its order is the order the player goes through.
    std::vector<std::string> choices{""};
    for (const design::Language& l : design::kLanguages)
        choices.emplace_back(l.code);
    return choices;
}

bool Corner::init() {
    if (!Layer::init()) return false;
    // Named so that scripts and tests reach the controls by path ("Corner/music").
    setName("Corner");
    auto* touch = EventListenerTouchOneByOne::create();
    touch->setSwallowTouches(true);
    touch->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touch, this);
    // Escape goes back to the main menu, unless the start-again card is up: then it closes that.
    auto* keysListener = EventListenerKeyboard::create();
    keysListener->onKeyReleased = [this](KeyCode code, Event*) {
        if (code != KeyCode::Back && code != KeyCode::Backspace) return;
        if (isConfirmingStartAgain())
            confirmStartAgain(false);
        else
            leave();
    };
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keysListener, this);
    // Edits go into this copy and reach the store through apply. build has to run before show,
    // which writes into the knobs and value pictures that build makes.
    settings_ = CornerSettings::current();
    build();
    show();
    return true;
}

void Corner::build() {
    addPicture(this, "corner/background.png", {480, 320});
    rows_.push_back({Control::Back, addPicture(this, "corner/back.png", {64, 584}, "back")});
    for (const Place& p : kPlaces) {
        // In a row, node is what a touch or the focus ring lands on, value is the picture show
        // swaps, and knob is what it slides. A slider has no value, and a plain switch uses one
        // sprite for both node and value.
        Row row{p.control};
        if (p.control != Control::StartAgain)
            addPicture(this, std::string("corner/") + p.name + ".png", p.label);
        if (isSlider(p.control)) {
            row.node = addPicture(this, "corner/track.png", p.value, p.name);
            row.knob = addPicture(this, "corner/knob.png", p.value);
        } else if (p.control == Control::Language) {
            row.node = addPicture(this, "corner/value.png", p.value, p.name);
            row.value = addPicture(this, "corner/system.png", p.value);
        } else if (p.control == Control::StartAgain) {
            row.node = addPicture(this, "corner/startAgain.png", p.value, p.name);
        } else {
            row.value = addPicture(this, "corner/on.png", p.value, p.name);
            row.node = row.value;
        }
        rows_.push_back(row);
    }
    // The card that asks before progress goes, over everything else.
    confirm_ = Node::create();
    confirm_->setName("confirm");
    // Above the rows at the default order but below the focus ring at 20. The card is built once
    // and only shown or hidden, and its visibility is what the touch and key handlers go by.
    addChild(confirm_, 10);
    addPicture(confirm_, "grownups/veil.png", {480, 320})->setScale(60, 40);
    addPicture(confirm_, "corner/confirm.png", {480, 320});
    yes_ = addPicture(confirm_, "corner/yes.png", {370, 232}, "yes");
    no_ = addPicture(confirm_, "corner/no.png", {590, 232}, "no");
    confirm_->setVisible(false);

    focus_ = FocusRing::create();
    addChild(focus_, 20);
    std::vector<FocusRing::Control> controls;
    for (const Row& row : rows_) {
        const Control c = row.control;
        // The -1 tells press that no point on a track was touched. The lambdas keep the control's
        // value, not the row, so they do not depend on where rows_ holds it.
        FocusRing::Control control{row.node, [this, c] { press(c, -1); }};
        // Back and StartAgain have nothing to step through, so they get no adjust and can only be
        // pressed.
        if (c != Control::Back && c != Control::StartAgain)
            control.adjust = [this, c](int step) { adjust(c, step); };
        controls.push_back(control);
    }
    focus_->setControls(std::move(controls));
}

void Corner::onEnter() {
    // The base runs first, so the scale set below has the last word.
    loadAd::onEnter();
    // Music keeps playing from the main menu; the corner adds no banner.
    setScaleY(1);
}

Node* Corner::nodeOf(Control control) const {
    for (const Row& row : rows_)
        if (row.control == control) return row.node;
    return nullptr;
}

void Corner::show() {
    const CornerSettings& s = settings_;
    auto onOff = [](bool on) { return on ? "corner/on.png" : "corner/off.png"; };
    // Every row is redrawn from settings_, whichever control changed, so callers need not say what
    // to refresh.
    for (Row& row : rows_) {
        switch (row.control) {
        case Control::Music:
        case Control::Effects:
        case Control::Speech: {
            // Half of kFullVolume gives 0.5 and puts the knob in the middle of the track; full
            // volume puts it at kTrackLeft + kTrackWidth. settings_ is passed instead of s because
            // volumeOf needs a reference it could write through.
            const float along =
                static_cast<float>(volumeOf(settings_, row.control)) / CornerSettings::kFullVolume;
            row.knob->setPositionX(kTrackLeft + along * kTrackWidth);
            break;
        }
        case Control::Language:
            // The file name is built from the code: "de" would need corner/lang-de.png, so a
            // language added to the table needs its picture as well.
            row.value->setTexture(s.language.empty() ? "corner/system.png"
                                                     : "corner/lang-" + s.language + ".png");
            break;
        case Control::StoreLinks:
            row.value->setTexture(s.storeLinks ? "corner/shown.png" : "corner/hidden.png");
            break;
        case Control::VideoBreaks:
            // On means that noVideoBreaks is true, so the switch reads on when the breaks are
            // turned off.
            row.value->setTexture(onOff(s.noVideoBreaks));
            break;
        case Control::Fullscreen:
            row.value->setTexture(onOff(s.fullscreenAtStart));
            break;
        case Control::KeepShape:
            row.value->setTexture(onOff(s.keepShape));
            break;
        case Control::ExitLock:
            row.value->setTexture(onOff(s.exitLock));
            break;
        case Control::Breaks:
            // The minutes are part of the file name: 20 would show corner/break20.png, so each
            // choice other than 0 needs its own picture.
            row.value->setTexture(s.breakMinutes == 0
                                      ? std::string("corner/off.png")
                                      : "corner/break" + std::to_string(s.breakMinutes) + ".png");
            break;
        case Control::Back:
        case Control::StartAgain:
            break;
        }
    }
}

bool Corner::onTouchBegan(Touch* touch, Event*) {
    if (leaving_ || !isSceneTouchEnable()) return false;
    const Vec2 point = touch->getLocation();
    if (isConfirmingStartAgain()) {
        // Saying yes hides the card, so if the next test hit as well, confirmStartAgain would
        // return at once. The touch is claimed even when it misses both buttons, which keeps it
        // from the rows beneath.
        if (touchHits(yes_, point)) confirmStartAgain(true);
        if (touchHits(no_, point)) confirmStartAgain(false);
        return true;
    }
    // The first row hit takes the touch and the search stops there; a touch that hits none is
    // still claimed.
    for (const Row& row : rows_) {
        if (!touchHits(row.node, point)) continue;
        const float along = (point.x - kTrackLeft) / kTrackWidth;
        // Worked out for any row but used by the sliders alone. The clamp matters: a touch on the
        // track picture left of kTrackLeft would be negative, which press reads as a key press,
        // and now it means silence.
        press(row.control, std::clamp(along, 0.0f, 1.0f));
        break;
    }
    return true;
}

void Corner::press(Control control, float along) {
    CornerSettings& s = settings_;
    switch (control) {
    case Control::Back:
        leave();
        return;
    case Control::StartAgain:
        playEffect(kSelectionSound);
        confirm_->setVisible(true);
        return;
    case Control::Music:
    case Control::Effects:
    case Control::Speech:
        // A key press on a slider: Enter steps it up, and from the top back to off.
        if (along < 0) {
            const int now = volumeOf(s, control);
            setVolume(control, now >= CornerSettings::kFullVolume ? 0 : now + kVolumeStep);
        } else {
            // Snaps to the nearest of eleven positions: 0.74 along gives 7.4, rounded to 7 steps.
            setVolume(control, static_cast<int>(std::lround(along * 10)) * kVolumeStep);
        }
        return;
    default:
        // Switches flip, while the language and the break minutes move on by one choice and wrap
        // round at the end.
        adjust(control, +1);
        return;
    }
}

void Corner::setVolume(Control control, int percent) {
    CornerSettings& s = settings_;
    // The clamp lets callers ask for a step past either end: adjust at full volume simply stays
    // there. The value is stored before any sample plays, so the sample comes after the change.
    volumeOf(s, control) = std::clamp(percent, 0, CornerSettings::kFullVolume);
    apply(control);
    // Heard at once at the new volume (the music plays on by itself).
    if (control == Control::Effects) playEffect(kSelectionSound);
    if (control == Control::Speech) {
        // Cuts off a sample still playing, so quick steps on the speech slider do not talk over
        // each other.
        stopAllEffect();
        playEffect(kSpeechSample);
    }
}

void Corner::adjust(Control control, int step) {
    CornerSettings& s = settings_;
    // Moves value to a neighbour in choices, wrapping at both ends. A value not among them counts
    // as the first choice, so a step of +1 from it lands on the second.
    auto cycle = [step](auto& value, const auto& choices) {
        const auto n = static_cast<int>(std::size(choices));
        auto it = std::find(std::begin(choices), std::end(choices), value);
        const int at = it == std::end(choices) ? 0 : static_cast<int>(it - std::begin(choices));
        // In C++ the remainder of a negative number is negative, hence the second one: with 4
        // choices, from 0 by -1 gives -1, then 3, the last choice.
        value = choices[((at + step) % n + n) % n];
    };
    switch (control) {
    case Control::Music:
    case Control::Effects:
    case Control::Speech:
        // Returns here because setVolume already applies the value and plays its own sound. Unlike
        // Enter in press, stepping does not wrap from the top back to off.
        setVolume(control, volumeOf(s, control) + step * kVolumeStep);
        return;
    case Control::Language:
        cycle(s.language, languageChoices());
        break;
    case Control::StoreLinks:
        s.storeLinks = !s.storeLinks;
        break;
    case Control::VideoBreaks:
        s.noVideoBreaks = !s.noVideoBreaks;
        break;
    case Control::Fullscreen:
        s.fullscreenAtStart = !s.fullscreenAtStart;
        break;
    case Control::KeepShape:
        s.keepShape = !s.keepShape;
        break;
    case Control::ExitLock:
        s.exitLock = !s.exitLock;
        break;
    case Control::Breaks:
        cycle(s.breakMinutes, CornerSettings::kBreakChoices);
        break;
    case Control::Back:
    case Control::StartAgain:
        return;
    }
    playEffect(kSelectionSound);
    apply(control);
}

// Kept under its key, then in force.
void Corner::apply(Control control) {
    const CornerSettings& s = settings_;
    SettingsStore& store = SettingsStore::instance();
    // Music, Language and KeepShape also act at once; the other settings are only stored here.
    switch (control) {
    case Control::Music:
        store.setInt(keys::musicVolume, s.musicVolume);
        // With the music off the volume is still stored, but the player is left alone.
        if (isMusicOn()) setbackGroundMusicVolume(CornerSettings::gain(s.musicVolume));
        break;
    case Control::Effects:
        store.setInt(keys::effectsVolume, s.effectsVolume);
        break;
    case Control::Speech:
        store.setInt(keys::speechVolume, s.speechVolume);
        break;
    case Control::Language: {
        // The replacement screen takes its settings from CornerSettings::current() in its init,
        // not from this layer, so the choice is stored before createScene runs.
        store.setString(keys::language, s.language);
        GameLanguage::apply();
        // The corner again in the new words, then a line in the new voice.
        leaving_ = true;
        // This screen's listeners go before the new scene is made, because its init registers its
        // own and clearing afterwards would remove those too. The return below skips show, as this
        // layer is being replaced.
        Director::instance().getEventDispatcher().removeAllEventListeners();
        stopAllEffect();
        runScene(createScene());
        return;
    }
    case Control::StoreLinks:
        store.setBool(keys::storeLinks, s.storeLinks);
        break;
    case Control::VideoBreaks:
        store.setBool(keys::noVideoBreaks, s.noVideoBreaks);
        break;
    case Control::Fullscreen:
        store.setBool(keys::fullscreenAtStart, s.fullscreenAtStart);
        break;
    case Control::KeepShape:
        store.setBool(keys::keepShape, s.keepShape);
        // Without a view the choice is still stored. ShowAll keeps the design's proportions and
        // leaves bars where the window differs; ExactFit stretches the picture to fill it.
        if (View* view = Director::instance().getView())
            view->setDesignResolutionSize(design::kWidth, design::kHeight,
                                          s.keepShape ? ResolutionPolicy::ShowAll
                                                      : ResolutionPolicy::ExactFit);
        break;
    case Control::ExitLock:
        store.setBool(keys::exitLock, s.exitLock);
        break;
    case Control::Breaks:
        store.setInt(keys::breakMinutes, s.breakMinutes);
        break;
    case Control::Back:
    case Control::StartAgain:
        break;
    }
    show();
}

void Corner::confirmStartAgain(bool yes) {
    // Makes a second answer harmless: once the card is hidden, neither a touch nor a key can start
    // the wipe again.
    if (!isConfirmingStartAgain()) return;
    confirm_->setVisible(false);
    playEffect(kSelectionSound);
    if (yes) startAgain();
}

void Corner::startAgain() {
    SettingsStore& store = SettingsStore::instance();
    // Keys are removed, not set to zero, so later reads find no stored value. settings_ is
    // untouched and the screen stays open.
    for (const std::string& key : progressKeys())
        store.removeKey(key);
    FileUtils::instance().removeWritableFile(design::kCaptureFile);
}

void Corner::leave() {
    // Escape and the Back button both lead here, and a language change sets the same flag, so only
    // one scene change is started.
    if (leaving_) return;
    leaving_ = true;
    playEffect(kSelectionSound);
    // Removes the listeners before the change, so no further touch or key reaches this layer while
    // the main menu takes over.
    Director::instance().getEventDispatcher().removeAllEventListeners();
    runScene(screens::mainMenu());
}
