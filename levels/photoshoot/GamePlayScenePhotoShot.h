#pragma once
// Level 4, photo shoot: three real photos, the best one on a magazine cover.

#include "scenes/GameLevel.h"

class GamePlayScenePhotoShot : public GameLevel {
public:
    static tg::Scene* createScene() { return createLevelScene<GamePlayScenePhotoShot>(); }
    // Auto-released, or nullptr when building fails.
    static GamePlayScenePhotoShot* create(tg::PhysicsWorld* world);

    bool onTouchBegan(tg::Touch* touch, tg::Event* event) override;

protected:
    GamePlayScenePhotoShot();
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);
    bool buildLevel() override;
    tg::Scene* createNextScene() override;
    void landed(int category, const std::string& file, tg::Sprite* target) override;
};
