#pragma once
// Level 1, dress-up: the player dresses girl 1, then gives her accessories.

#include "scenes/GameLevel.h"

class GamePlayScenceDressUp : public GameLevel {
public:
    static tg::Scene* createScene() { return createLevelScene<GamePlayScenceDressUp>(); }
    // Auto-released, or nullptr when building fails.
    static GamePlayScenceDressUp* create(tg::PhysicsWorld* world);

    bool onTouchBegan(tg::Touch* touch, tg::Event* event) override;

protected:
    GamePlayScenceDressUp();
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);
    bool buildLevel() override;
    tg::Scene* createNextScene() override;
    void landed(int category, const std::string& file, tg::Sprite* target) override;
};
