#pragma once
// Level 6, stage: the stage is decorated, then two girls dance in a contest.

#include "scenes/GameLevel.h"

class GamePlaySceneStage : public GameLevel {
public:
    // A plain scene: the stage has no physics world.
    static tg::Scene* createScene();
    // Auto-released, or nullptr when building fails.
    static GamePlaySceneStage* create();
    bool init() override;

    bool onTouchBegan(tg::Touch* touch, tg::Event* event) override;

protected:
    GamePlaySceneStage();
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);
    bool buildLevel() override;
    tg::Scene* createNextScene() override;
    void landed(int category, const std::string& file, tg::Sprite* target) override;
};
