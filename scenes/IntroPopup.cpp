/*
 * Plays a first-visit intro as a table of timed rows: steps builds the rows, run starts them as
 * one tagged action on the layer, and skip cancels that action by its tag. bind has to come first,
 * because the rows and skip go through its pointers. The seen flag joins the parts: firstVisit
 * loads it, skip tests it, and leave sets it whether the rows ran out or a touch ended them.
 */
#include "scenes/IntroPopup.h"

#include "engine/scenefile/Timeline.h"
#include "engine/storage/SettingsStore.h"
#include "scenes/HitTest.h"
#include "services/loadAd.h"

#include <string>

using namespace tg;

void IntroPopup::bind(loadAd* layer, Node* popup, Timeline* timeline, Timeline* girl1, Timeline* girl2) {
    layer_ = layer;
    popup_ = popup;
    timeline_ = timeline;
    girls_[0] = girl1;
    girls_[1] = girl2;
}

bool IntroPopup::firstVisit(const char* key) {
    SettingsStore& store = SettingsStore::instance();
    seen_ = store.getBool(key, false);
    if (!seen_) store.setBool(key, true);
    return !seen_;
}

std::vector<ScriptStep> IntroPopup::steps(std::initializer_list<IntroLine> lines) {
    std::vector<ScriptStep> rows = {
        {1.0, [this] { timeline_->play("GirlCome", false); }},
        {1.0,
         [this] {
             for (Timeline* girl : girls_)
                 girl->play("HayAni0", false);
         }},
    };
    int i = 0;
    for (const IntroLine& line : lines) {
        // The girls alternate while the bubble number keeps counting: a third line has i = 2, so
        // girls_[0] speaks it with PopUpCome2 and PopUpOut2.
        Timeline* girl = girls_[i % 2];
        const std::string n = std::to_string(i++);
        rows.push_back({1.5, [this, girl, n] {
                            timeline_->play("PopUpCome" + n, false);
                            girl->play("PopUpAni0", false);
                        }});
        // Keeps the char pointer, not a copy of the text, so the speech string must outlive the
        // rows; a string literal does.
        rows.push_back({0.6666, [this, girl, speech = line.speech] {
                            girl->play("PopUpAni1", true);
                            layer_->playEffect(speech);
                        }});
        rows.push_back({line.seconds, [this, girl, n] {
                            timeline_->play("PopUpOut" + n, false);
                            girl->play("PopUpAni2", false);
                        }});
    }
    rows.push_back({1.5, [this] { leave(); }});
    return rows;
}

void IntroPopup::run(const std::vector<ScriptStep>& rows) {
    Action* intro = script(layer_, rows);
    intro->setTag(kTag);
    layer_->runAction(intro);
}

bool IntroPopup::skip(Vec2 worldPoint) {
    if (seen_ || !touchHits(popup_, worldPoint)) return false;
    layer_->stopAllEffect();
    layer_->stopActionByTag(kTag);
    leave();
    return true;
}

void IntroPopup::leave() {
    timeline_->play("GirlOut", false);
    seen_ = true;
}
