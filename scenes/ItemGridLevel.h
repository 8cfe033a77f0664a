#pragma once
// The level skeleton with an item grid (dress-up, make-up, photo shoot, stage): the table of item
// pictures by category, page and slot, the grid panel that slides in when a category opens and
// out again, its page arrows, and the flight of an applied item to the girl with landed() for the
// level's follow-up.

#include "scenes/GameLevel.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class ItemGridLevel : public GameLevel {
public:
    // The item table: at most kCategories categories of kPages pages of kSlots slots.
    static constexpr int kCategories = 20, kPages = 10, kSlots = 10;
    static constexpr int kItemTableSize = kCategories * kPages * kSlots;
    static constexpr float kGridInX = 764.11f, kGridOutX = 1028.11f;

    // An item's place in the table (category × 100 + page × 10 + slot), also the number the
    // levels name its picture by.
    static constexpr int itemIndex(int category, int page, int slot) {
        return (category * kPages + page) * kSlots + slot;
    }

    // Shows the current page of the current category (every other picture hidden).
    void gridFun();
    // Hides every picture and slides the grid out.
    virtual void gridFunOut();
    // Opens category c: the grid slides in, the current page of c shows. Keeps the page number.
    void openCategory(int c);
    // How the grid comes in when a category opens: a 0.5 s slide to (764.11, grid height).
    virtual void slideGridIn();
    // The flight of an applied item: a copy of file flies from point (layer space) to target,
    // which then takes the picture; landed() follows.
    void updateTexture(int category, const std::string& file, tg::Node* item, tg::Sprite* target,
                       tg::Vec2 point);

protected:
    using GameLevel::GameLevel;

    // The skeleton's controls, the page arrows and the grid's items.
    void addSharedControls(std::vector<FocusRing::Control>& controls) override;

    // After an applied item has landed on target: the level's effect, sounds and follow-up.
    virtual void landed(int category, const std::string& file, tg::Sprite* target) = 0;

    tg::Sprite*& item(int category, int page, int slot) { return items_[itemIndex(category, page, slot)]; }
    // The small picture of an item in the grid: "<category folder>Small/<n>.png", n counting the
    // category's items from 1 (page × slot count + slot + 1).
    virtual std::string itemPicture(int category, int page, int slot) const;
    // Every item's picture for categoryCount_ × pageCount_ × slotCount_ (categories, pages, slots in
    // that order). A level that sets its grid's shape and folders first hands these to addLevelRoot,
    // so they are decoded in the level file's batch instead of a batch of their own after it.
    std::vector<std::string> itemPictures() const;
    // The item table's sprites, in itemPictures()'s order: the pictures are decoded first (together,
    // on the worker pool; nothing left to do when addLevelRoot had them), then each sprite is made,
    // entered in the table and handed to place to be put on the grid.
    void addItemPictures(const std::function<void(tg::Sprite*, int category, int page, int slot)>& place);
    // Hides every picture of the item table.
    void hideItems();
    // The item grid's page arrows (in the grid), grown to the smallest target.
    void setPageArrows(tg::Node* next, tg::Node* previous);
    // The page arrows of the item grid (visible and hit); true when one was hit.
    bool testPageArrows(tg::Vec2 worldPoint);
    // The visible item of the current category hit by the world point (in the grid's space): its
    // number page × slot count + slot, or -1 when none is.
    int touchedItem(tg::Vec2 worldPoint);

    std::array<tg::Sprite*, kItemTableSize> items_{};
    tg::Node* gridNode_ = nullptr;
    tg::Node* nextArrow_ = nullptr;
    tg::Node* prevArrow_ = nullptr;
    int categoryCount_ = 0, pageCount_ = 0, slotCount_ = 0;
    int currentCategory_ = 0, currentPage_ = 0;
    std::array<std::string, kCategories> categoryFolders_;
    bool gridOpen_ = false;
};
