/*
 * Keeps the touch gate in the settings store instead of in the object, so it outlives a scene and
 * is shared by every layer and by Music::toggleSound().
 */
#include "services/Animations.h"

#include "common/SettingsKeys.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/storage/SettingsStore.h"

using namespace tg;

// Reopens a gate the previous scene left shut; a layer that wants it shut must do so after
// construction, as Splash does.
Animations::Animations() {
    SettingsStore::instance().setBool(keys::touchState, true);
}

void Animations::runScene(Scene* scene) {
    Director::instance().replaceScene(scene);
}

void Animations::runWithInterScene(Scene* scene) {
    runScene(scene);
}

void Animations::enableSceneTouch() {
    SettingsStore::instance().setBool(keys::touchState, true);
}

void Animations::disableSceneTouch() {
    SettingsStore::instance().setBool(keys::touchState, false);
}

bool Animations::isSceneTouchEnable() {
    return SettingsStore::instance().getBool(keys::touchState, true);
}

// A cycle takes four times time, 2 s for 0.5. The ease bends the waits as well as the scaling.
void Animations::scaleUpDown(Node* node, float time, float scaleA, float scaleB) {
    node->runAction(RepeatForever::create(EaseBounceInOut(Sequence::create({
        DelayTime::create(time),
        ScaleTo::create(time, scaleA),
        DelayTime::create(time),
        ScaleTo::create(time, scaleB),
    }))));
}

// The two moves cancel out, so the node does not drift from cycle to cycle.
void Animations::shakeNodeEase(Node* node, float dx, float dy, float time) {
    node->runAction(RepeatForever::create(EaseExponentialInOut(Sequence::create({
        MoveBy::create(time, {dx, dy}),
        MoveBy::create(time, {-dx, -dy}),
    }))));
}
