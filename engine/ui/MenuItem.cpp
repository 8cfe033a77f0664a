/*
 * Implements a pressable node that runs a callback, and a form of it that shows one of up to three
 * child pictures. File names become sprites, replace() swaps them in as children, and changes of
 * picture, selection or enabled state end in showCurrentImage(), which picks the visible one from
 * the current state.
 */
#include "engine/ui/MenuItem.h"

#include "engine/render/Sprite.h"

namespace tg {

MenuItem* MenuItem::create(const Size& size, Callback callback) {
    return makeAutoreleased<MenuItem>(size, std::move(callback));
}

bool MenuItem::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool MenuItem::init(const Size& size, Callback callback) {
    if (!init()) return false;
    setContentSize(size);
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The call-back may remove this item (or its whole scene): keep it alive until it returns.
    RefPtr<MenuItem> keep(this);
    // Runs a copy, because the callback may set another one on this item, which would destroy the
    // function while it is running.
    Callback callback = callback_;
    callback(this);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed,
                                     Callback callback) {
    return create(normal, pressed, "", std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed,
                                     const std::string& disabled, Callback callback) {
    return makeAutoreleased<MenuItemImage>(normal, pressed, disabled, std::move(callback));
}

bool MenuItemImage::init() {
    return MenuItem::init();
}

bool MenuItemImage::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                         Callback callback) {
    if (!init()) return false;
    setCallback(std::move(callback));
    setNormalImage(normal);
    setSelectedImage(pressed);
    setDisabledImage(disabled);
    return true;
}

Node* MenuItemImage::pictureFor(const std::string& file) {
    // An empty name means no picture; the null then clears the slot in replace().
    return file.empty() ? nullptr : Sprite::create(file);
}

void MenuItemImage::replace(Node*& slot, Node* image) {
    // The same node again must not go through removeChild(), which could release the very picture
    // about to be added back.
    if (slot == image) return;
    if (slot) removeChild(slot);
    slot = image;
    if (image) {
        // Lower-left corners coincide, so the normal picture exactly fills the item's content box.
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    // Hides the new child at once unless the current state calls for it.
    showCurrentImage();
}

void MenuItemImage::setNormalImage(Node* image) {
    replace(normal_, image);
    // Only the normal picture sets the item's size, and with it the touch area; without one the
    // size is zero. Larger pressed or disabled pictures do not widen it.
    setContentSize(normal_ ? normal_->getContentSize() : Size{});
}

void MenuItemImage::setSelectedImage(Node* image) {
    replace(pressed_, image);
}

void MenuItemImage::setDisabledImage(Node* image) {
    replace(disabled_, image);
}

void MenuItemImage::setNormalImage(const std::string& file) {
    setNormalImage(pictureFor(file));
}

void MenuItemImage::setSelectedImage(const std::string& file) {
    setSelectedImage(pictureFor(file));
}

void MenuItemImage::setDisabledImage(const std::string& file) {
    setDisabledImage(pictureFor(file));
}

void MenuItemImage::selected() {
    // The base class records the state first, since showCurrentImage() reads it back.
    MenuItem::selected();
    showCurrentImage();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    showCurrentImage();
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

void MenuItemImage::showCurrentImage() {
    // The normal picture is the fallback: a disabled item without a disabled picture shows it,
    // even while selected. If that is missing too, nothing is shown.
    Node* shown = normal_;
    if (!isEnabled() && disabled_)
        shown = disabled_;
    else if (isEnabled() && isSelected() && pressed_)
        shown = pressed_;
    for (Node* image : {normal_, pressed_, disabled_})
        if (image) image->setVisible(image == shown);
}

} // namespace tg
