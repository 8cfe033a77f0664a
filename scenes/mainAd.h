#pragma once
// The panel the main menu lays over itself at every entry: the privacy button and its modal,
// the main menu's exit dialog on the back key, and the cross-promotion slots (kept hidden: no
// promotion content is ever stored in this game). It plays no sounds and never claims a touch,
// so every touch also reaches the main menu, which learns that the panel is busy from the scene
// touch gate and from "isAdShowing".

#include "engine/base/Ref.h"
#include "services/loadAd.h"

#include <functional>
#include <vector>

namespace tg {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Event;
class Touch;
class Timeline;
enum class KeyCode;
} // namespace tg

class mainAd : public loadAd {
public:
    // A new panel over layer (auto-released), or nullptr when building fails. menu may be none:
    // when given, it is disabled while the exit dialog opens and enabled again as a panel closes.
    static mainAd* createmainAd(tg::Menu* menu, tg::Node* layer);
    static mainAd* create(tg::Menu* menu, tg::Node* layer);
    // The building step; answers false when the layer cannot be built.
    virtual bool init(tg::Menu* menu, tg::Node* layer);
    using loadAd::init;

    // The default promotion content: none.
    void loadDefault();
    // Builds the exit dialog ("exitMenu.csb", closed) and starts listening for the back key.
    void loadDefault2();

    // Always answers false: the panel acts on a touch but lets it through.
    bool onTouchBegan(tg::Touch* touch, tg::Event* event);
    // Back and backspace close the privacy modal or open / close the exit dialog; other keys do nothing.
    void onKeyReleased(tg::KeyCode code, tg::Event* event);

    bool isExitPopupOpen() const { return exitOpen_; }
    // The panel's buttons a player may press now: the exit dialog's, else the privacy modal's,
    // else the privacy button. open: whether a dialog or the modal is up (then the menu's own
    // buttons are out of reach).
    std::vector<tg::Node*> buttons(bool& open) const;
    // Where the privacy modal's "Full policy" address leads (behind the grown-ups' question).
    static constexpr const char* kPolicyLink = "https://www.mopsalt.com/privacy";
    bool isPrivacyModalOpen() const { return modalOpen_; }
    bool isBusy() const { return busy_; }

protected:
    mainAd() = default;
    ~mainAd() override;
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);

private:
    // After 0.5 s: the gate opens unless the exit dialog is up, the menu takes touches again,
    // then `then` runs. Ends the modal's opening and every close.
    void openGateLater(std::function<void()> then = {});
    // The modal's closing: the privacy link goes, the flag clears, the modal slides out.
    void closePrivacyModal();
    void closeExitPopup();

    tg::Menu* menu_ = nullptr;                                // not owned, may be none
    tg::Node* owner_ = nullptr;                               // not owned
    tg::EventListenerTouchOneByOne* touchListener_ = nullptr; // owned by the dispatcher
    // Not bound to a node: the panel takes it out of the dispatcher when it goes.
    tg::RefPtr<tg::EventListenerKeyboard> keyListener_;

    // Nodes of "mainAd.csb", owned by the panel's tree.
    tg::Node* panelRoot_ = nullptr;
    tg::Timeline* panelTimeline_ = nullptr;
    tg::Node* ad_ = nullptr;
    tg::Node* adCross_ = nullptr;
    tg::Node* thumbnail_ = nullptr;
    tg::Node* thumbnailImages_ = nullptr;
    tg::Node* privacyBtn_ = nullptr;
    tg::Node* modalCross_ = nullptr;
    tg::Node* privacyLink_ = nullptr;
    tg::Node* modalOk_ = nullptr;

    // Nodes of "exitMenu.csb", owned by the panel's tree.
    tg::Node* exitRoot_ = nullptr;
    tg::Timeline* exitTimeline_ = nullptr;
    tg::Node* exitText_ = nullptr;
    tg::Node* yesBtn_ = nullptr;
    tg::Node* noBtn_ = nullptr;

    bool busy_ = false;
    bool exitOpen_ = false;
    bool modalOpen_ = false;
    bool backCloseUsed_ = false;
    bool cachedOnMain_ = false;
    bool cachedAdDownloaded_ = false;
    bool cachedThumbDownloaded_ = false;
    bool cachedExitDownloaded_ = false;
};
