#pragma once
// A full-screen viewer for the last screen capture ("GalleryImageName.png" in the writable
// folder) with two pulsing buttons: home (to the main menu) and save (capture the screen again
// and have the Java side store it in the gallery, once per visit). No navigation opens it.

#include "services/loadAd.h"

#include <string>

namespace tg {
class MenuItem;
class MenuItemImage;
class Sprite;
} // namespace tg

class GamePlaySceneSnapShot : public loadAd {
public:
    // A plain scene holding a new viewer layer.
    static tg::Scene* createScene();
    // Auto-released, or nullptr when building fails.
    static GamePlaySceneSnapShot* create();
    bool init() override;

    // The press of the home or the save item.
    void eventHandler(tg::MenuItem* sender);
    // Completion of the save capture: ok tells whether the file was written; path is not used.
    void onScreenShot(bool ok, const std::string& path);

protected:
    GamePlaySceneSnapShot() = default;
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);

private:
    tg::Node* exitPopup_ = nullptr;
    tg::MenuItemImage* homeItem_ = nullptr;
    tg::MenuItemImage* saveItem_ = nullptr;
    tg::Menu* menu_ = nullptr;
    tg::Sprite* picture_ = nullptr;
};
