#pragma once
// Buttons of a touch container (Menu): a MenuItem answers a press with its call-back; a
// MenuItemImage shows a normal picture, a pressed picture while a finger is on it, and a
// disabled picture (when it has one) while it refuses presses.

#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace tg {

class Sprite;

class MenuItem : public Node {
public:
    // The pressed item is handed over as sender.
    using Callback = std::function<void(MenuItem* sender)>;

    // An invisible item of the given box (design units). Auto-released.
    static MenuItem* create(const Size& size, Callback callback);
    bool init() override;
    bool init(const Size& size, Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Runs the call-back when enabled (the press has been released over the item).
    virtual void activate();
    // A finger came onto the item / left it (or was lifted).
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    // A disabled item takes no presses.
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

protected:
    MenuItem() = default;
    template <class T, class... Args> friend T* makeAutoreleased(Args&&...);

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

class MenuItemImage : public MenuItem {
public:
    // Pictures by file name (through the texture cache); an empty name means none. Auto-released.
    static MenuItemImage* create(const std::string& normal, const std::string& pressed, Callback callback);
    static MenuItemImage* create(const std::string& normal, const std::string& pressed,
                                 const std::string& disabled, Callback callback);
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled,
              Callback callback);

    // The item's box follows the normal picture. A null picture removes it; without a pressed or
    // disabled picture the normal one shows instead.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    void setNormalImage(const std::string& file);
    void setSelectedImage(const std::string& file);
    void setDisabledImage(const std::string& file);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return pressed_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemImage() = default;
    template <class T, class... Args> friend T* makeAutoreleased(Args&&...);

private:
    void replace(Node*& slot, Node* image);
    static Node* pictureFor(const std::string& file);
    void showCurrentImage();

    Node* normal_ = nullptr; // children of the item
    Node* pressed_ = nullptr;
    Node* disabled_ = nullptr;
};

} // namespace tg
