#pragma once
// Level 3, make-up: lips, lenses, face, eyelashes and earrings for the girl.

#include "scenes/GameLevel.h"

class GamePlayScenceMakeUp : public GameLevel {
public:
    static tg::Scene* createScene() { return createLevelScene<GamePlayScenceMakeUp>(); }
    // Auto-released, or nullptr when building fails.
    static GamePlayScenceMakeUp* create(tg::PhysicsWorld* world);

    bool onTouchBegan(tg::Touch* touch, tg::Event* event) override;

protected:
    GamePlayScenceMakeUp();
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);
    bool buildLevel() override;
    tg::Scene* createNextScene() override;
    void landed(int category, const std::string& file, tg::Sprite* target) override;
};
