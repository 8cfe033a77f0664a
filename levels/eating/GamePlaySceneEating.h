#pragma once
// Level 5, eating: a three-day diet plan; the girl is fed by drag and drop.

#include "scenes/GameLevel.h"

class GamePlaySceneEating : public GameLevel {
public:
    static tg::Scene* createScene() { return createLevelScene<GamePlaySceneEating>(); }
    // Auto-released, or nullptr when building fails.
    static GamePlaySceneEating* create(tg::PhysicsWorld* world);

    bool onTouchBegan(tg::Touch* touch, tg::Event* event) override;

protected:
    GamePlaySceneEating();
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);
    bool buildLevel() override;
    tg::Scene* createNextScene() override;
    void landed(int category, const std::string& file, tg::Sprite* target) override;
};
