#pragma once
// Level 2, spa: a face treatment and a hair treatment, then the level-end popup.

#include "scenes/GameLevel.h"

class GamePlaySceneSpa : public GameLevel {
public:
    static tg::Scene* createScene() { return createLevelScene<GamePlaySceneSpa>(); }
    // Auto-released, or nullptr when building fails.
    static GamePlaySceneSpa* create(tg::PhysicsWorld* world);

    bool onTouchBegan(tg::Touch* touch, tg::Event* event) override;

protected:
    GamePlaySceneSpa();
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);
    bool buildLevel() override;
    tg::Scene* createNextScene() override;
    void landed(int category, const std::string& file, tg::Sprite* target) override;
};
