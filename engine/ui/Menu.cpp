/*
 * Turns a touch into the press of a child item. Between onEnter() and onExit() a swallowing
 * listener feeds the menu: a touch that begins on an item is claimed and the item kept in
 * pressed_, moves hand pressed_ to the item now under the finger, and the end activates it if the
 * finger is still there.
 */
#include "engine/ui/Menu.h"

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItem.h"

namespace tg {

Menu* Menu::create() {
    return makeAutoreleased<Menu>();
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    return makeAutoreleased<Menu>(items);
}

Menu* Menu::createWithItem(MenuItem* item) {
    return create({item});
}

Menu::~Menu() = default;

bool Menu::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getVisibleSize());
    return true;
}

bool Menu::init(std::initializer_list<MenuItem*> items) {
    if (!init()) return false;
    for (MenuItem* item : items)
        if (item) addChild(item);
    return true;
}

void Menu::onEnter() {
    Node::onEnter();
    // A listener left from an earlier onEnter() is kept, so the menu is not registered twice.
    if (listener_) return;
    listener_ = RefPtr<EventListenerTouchOneByOne>(EventListenerTouchOneByOne::create());
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t, false); };
    listener_->onTouchCancelled = [this](Touch* t, Event*) { onTouchEnded(t, true); };
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

void Menu::onExit() {
    if (listener_) {
        Director::instance().getEventDispatcher().removeEventListener(listener_.get());
        listener_.reset();
    }
    // Leaving in mid-touch drops the press here: a pressed_ left set would make onTouchBegan()
    // refuse touches after the menu enters again.
    if (pressed_) {
        pressed_->unselected();
        pressed_.reset();
    }
    Node::onExit();
}

bool Menu::canTakeTouches() const {
    if (!enabled_) return false;
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    const auto& kids = getChildren();
    // Front-most first: the reverse of the draw order among siblings.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->getBoundingBox().containsPoint(local))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (pressed_ || !canTakeTouches()) return false;
    // itemAt() walks the children backwards and takes the first hit as the front-most, which holds
    // only when they are in draw order.
    sortAllChildren();
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    pressed_ = RefPtr<MenuItem>(item);
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    MenuItem* item = canTakeTouches() ? itemAt(touch->getLocation()) : nullptr;
    // Equal also when both are null, with the finger still off the items. Sliding from item A to
    // item B unselects A and selects B, so a release on B activates B, not A.
    if (item == pressed_.get()) return;
    if (pressed_) pressed_->unselected();
    pressed_ = RefPtr<MenuItem>(item);
    if (item) item->selected();
}

void Menu::onTouchEnded(Touch* touch, bool cancelled) {
    // pressed_ is emptied before activate() runs outside code, so the menu can already take a new
    // press. The local reference keeps the item alive, and no member is touched after activate().
    RefPtr<MenuItem> item = std::move(pressed_);
    pressed_.reset();
    if (!item) return;
    item->unselected();
    // Hidden or disabled while the finger was down: the press does not count either.
    if (!cancelled && canTakeTouches() && itemAt(touch->getLocation()) == item.get()) item->activate();
}

} // namespace tg
