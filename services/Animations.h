#pragma once
// The common base of every scene layer and of the level-end popup: navigation between scenes,
// the scene touch gate, and two repeating node animations. Constructing one opens the gate.

#include "services/loadBanner.h"

class Animations : public loadBanner {
public:
    // Replaces the running scene through the engine's 0.5 s fade through black.
    void runScene(tg::Scene* scene);
    // Exactly runScene; shows no advertisement.
    void runWithInterScene(tg::Scene* scene);

    // The scene touch gate, the settings key "touchState" (open when absent).
    void enableSceneTouch();
    void disableSceneTouch();
    bool isSceneTouchEnable();

    // Forever: wait time; scale to scaleA in time; wait time; scale to scaleB in time — the whole
    // cycle under one bounce in-out ease. time in seconds.
    void scaleUpDown(tg::Node* node, float time, float scaleA, float scaleB);
    // Forever: move by (dx, dy) in time, then back, both under one exponential in-out ease.
    // dx, dy in design units, time in seconds.
    void shakeNodeEase(tg::Node* node, float dx, float dy, float time);

protected:
    Animations();
};
