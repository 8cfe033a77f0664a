#include "scenes/FocusRing.h"

#include "engine/events/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

using namespace tg;

namespace {
constexpr float kMargin = 10;     // design units between a control's box and the ring
constexpr float kGlobalZ = 40;    // over the screen's pictures, under the grown-ups' question
constexpr int kKeyPriority = -10; // before the screens' own key handlers (the back key's)
} // namespace

FocusRing* FocusRing::create() {
    return makeAutoreleased<FocusRing>();
}

bool FocusRing::init() {
    if (!Node::init()) return false;
    setName("focusRing");
    ring_ = Sprite::create("corner/ring.png");
    ring_->setGlobalZOrder(kGlobalZ);
    ring_->setVisible(false);
    addChild(ring_);
    return true;
}

void FocusRing::setControls(std::vector<Control> controls) {
    controls_ = std::move(controls);
    if (focused_ >= static_cast<int>(controls_.size())) focused_ = -1;
    place();
}

Node* FocusRing::focusedNode() const {
    return focused_ >= 0 && focused_ < static_cast<int>(controls_.size()) ? controls_[focused_].node
                                                                          : nullptr;
}

void FocusRing::onEnter() {
    Node::onEnter();
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [this](KeyCode code, Event* event) {
        if (key(code)) event->stopPropagation();
    };
    listener_ = listener;
    Director::instance().getEventDispatcher().addEventListenerWithFixedPriority(listener, kKeyPriority);
}

void FocusRing::onExit() {
    if (listener_) Director::instance().getEventDispatcher().removeEventListener(listener_);
    listener_ = nullptr;
    Node::onExit();
}

bool FocusRing::key(KeyCode code) {
    if (controls_.empty() || !isRunning()) return false;
    // A screen that is leaving, or covered by a question, takes no keys.
    if (getScene() != Director::instance().getRunningScene() || Director::instance().isInTransition())
        return false;
    const Control* in = focused_ >= 0 ? &controls_[focused_] : nullptr;
    switch (code) {
    case KeyCode::Tab:
    case KeyCode::Down:
        move(+1);
        return true;
    case KeyCode::BackTab:
    case KeyCode::Up:
        move(-1);
        return true;
    case KeyCode::Left:
    case KeyCode::Right: {
        const int step = code == KeyCode::Right ? 1 : -1;
        if (in && in->adjust)
            in->adjust(step);
        else
            move(step);
        return true;
    }
    case KeyCode::Enter:
    case KeyCode::Space:
        if (!in) return false;
        if (in->press) in->press();
        return true;
    default:
        return false;
    }
}

void FocusRing::move(int step) {
    const int n = static_cast<int>(controls_.size());
    int next = focused_ < 0 ? (step > 0 ? 0 : n - 1) : focused_;
    if (focused_ >= 0) next = (next + step + n) % n;
    // Past the hidden ones (a hidden button takes no press).
    for (int tries = 0; tries < n && !controls_[next].node->isVisible(); ++tries)
        next = (next + step + n) % n;
    focused_ = next;
    place();
}

void FocusRing::place() {
    Node* node = focusedNode();
    ring_->setVisible(node != nullptr);
    if (!node) return;
    const Rect box = node->getBoundingBox();
    Node* parent = node->getParent();
    const Vec2 low = parent ? parent->convertToWorldSpace(box.origin) : box.origin;
    const Vec2 high =
        parent ? parent->convertToWorldSpace({box.maxX(), box.maxY()}) : Vec2{box.maxX(), box.maxY()};
    const Vec2 lowHere = convertToNodeSpace(low);
    const Vec2 highHere = convertToNodeSpace(high);
    const Size picture = ring_->getContentSize();
    ring_->setPosition((lowHere.x + highHere.x) / 2, (lowHere.y + highHere.y) / 2);
    ring_->setScale((highHere.x - lowHere.x + 2 * kMargin) / picture.width,
                    (highHere.y - lowHere.y + 2 * kMargin) / picture.height);
}
