/*
 * Fills a table of small item pictures, shows one page of one category at a time, and flies a
 * chosen item onto its target sprite. currentCategory_, currentPage_ and the visible flag of the
 * pictures carry the state: gridFun sets the flags and touchedItem reads them. updateTexture sends
 * the grid out before the flight and ends in the level's landed(). The counts, folders and
 * gridNode_ must be set beforehand, since nothing here sets them.
 */
#include "scenes/ItemGridLevel.h"

#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/TouchTarget.h"
#include "scenes/HitTest.h"

#include <vector>

using namespace tg;

namespace {
constexpr double kGridSlide = 0.5; // seconds
} // namespace

// --- item grid

std::string ItemGridLevel::itemPicture(int category, int page, int slot) const {
    // Numbers run on across pages: with 8 slots, page 1, slot 2 gives 1 × 8 + 2 + 1 = 11. This is
    // not the table index, which counts 10 slots to a page whatever slotCount_ is.
    return numbered(categoryFolders_[category] + "Small/", page * slotCount_ + slot + 1, ".png");
}

std::vector<std::string> ItemGridLevel::itemPictures() const {
    std::vector<std::string> files;
    for (int c = 0; c < categoryCount_; ++c)
        for (int j = 0; j < pageCount_; ++j)
            for (int k = 0; k < slotCount_; ++k)
                files.push_back(itemPicture(c, j, k));
    return files;
}

void ItemGridLevel::addItemPictures(const std::function<void(Sprite*, int, int, int)>& place) {
    const std::vector<std::string> files = itemPictures();
    TextureCache::instance().preload(files);
    // One running index reads files, so these loops must nest in the same order as those in
    // itemPictures, or pictures would land in the wrong places of the table.
    std::size_t next = 0;
    for (int c = 0; c < categoryCount_; ++c)
        for (int j = 0; j < pageCount_; ++j)
            for (int k = 0; k < slotCount_; ++k) {
                Sprite* sprite = Sprite::create(files[next++]);
                item(c, j, k) = sprite;
                place(sprite, c, j, k);
            }
}

void ItemGridLevel::openCategory(int c) {
    currentCategory_ = c;
    slideGridIn();
    // gridFun stops all effects, so the selection sound has to come after it.
    gridFun();
    playEffect("sounds/selection.mp3");
    gridOpen_ = true;
}

void ItemGridLevel::slideGridIn() {
    gridNode_->runAction(EaseBackInOut(MoveTo::create(kGridSlide, {kGridInX, values_.gridY})));
}

// Hides the whole grid before showing a page, so the category shown before goes too.
// currentCategory_ must be a real category here, as the index is not checked.
void ItemGridLevel::gridFun() {
    for (int c = 0; c < categoryCount_; ++c)
        for (int p = 0; p < pageCount_; ++p)
            for (int s = 0; s < slotCount_; ++s)
                if (Sprite* picture = item(c, p, s)) picture->setVisible(false);
    for (int s = 0; s < slotCount_; ++s) {
        stopAllEffect();
        if (Sprite* picture = item(currentCategory_, currentPage_, s)) picture->setVisible(true);
    }
}

void ItemGridLevel::hideItems() {
    // Walks all 2000 entries; those outside the level's own shape are null and are passed over.
    for (Sprite* picture : items_)
        if (picture) picture->setVisible(false);
}

void ItemGridLevel::gridFunOut() {
    hideItems();
    gridNode_->runAction(EaseBackInOut(MoveTo::create(kGridSlide, {kGridOutX, values_.gridY})));
}

void ItemGridLevel::setPageArrows(Node* next, Node* previous) {
    nextArrow_ = next;
    prevArrow_ = previous;
    for (Node* arrow : {next, previous})
        fitTarget(arrow, arrow ? arrow->getScale() : 1);
}

void ItemGridLevel::addSharedControls(std::vector<FocusRing::Control>& controls) {
    GameLevel::addSharedControls(controls);
    controls.push_back({prevArrow_});
    controls.push_back({nextArrow_});
    // The shown page's items (the others are hidden, and passed over by the ring); none before
    // a category is open (the stage starts with none).
    if (currentCategory_ < 0 || currentCategory_ >= categoryCount_) return;
    for (int s = 0; s < slotCount_; ++s)
        controls.push_back({item(currentCategory_, currentPage_, s)});
}

bool ItemGridLevel::testPageArrows(Vec2 worldPoint) {
    if (touchHitsShown(nextArrow_, worldPoint)) {
        // Pages wrap round: with 3 pages, next goes from 2 to 0 and previous from 0 to 2.
        // pageCount_ must be above 0 for the remainder.
        currentPage_ = (currentPage_ + 1) % pageCount_;
        gridFun();
        return true;
    }
    if (touchHitsShown(prevArrow_, worldPoint)) {
        currentPage_ = currentPage_ == 0 ? pageCount_ - 1 : currentPage_ - 1;
        gridFun();
        return true;
    }
    return false;
}

// Looks through every page, but gridFun leaves only the current one visible to answer. With 8
// slots, page 1, slot 2 gives 10, one less than the number in its file name.
int ItemGridLevel::touchedItem(Vec2 worldPoint) {
    for (int p = 0; p < pageCount_; ++p)
        for (int s = 0; s < slotCount_; ++s) {
            const Sprite* picture = item(currentCategory_, p, s);
            if (touchHitsShown(picture, worldPoint)) return p * slotCount_ + s;
        }
    return -1;
}

// --- the flight of an applied item

void ItemGridLevel::updateTexture(int category, const std::string& file, Node*, Sprite* target, Vec2 point) {
    // The copy and the trail fly in the layer's space, like the touch point they start from, so
    // they land on the target also while the banner squeezes the layer.
    // A target its scene file lacked is a detached stand-in (already logged): the item lands where
    // it was let go.
    const Node* parent = target->getParent();
    const Vec2 targetPoint =
        parent ? convertToNodeSpace(parent->convertToWorldSpace(target->getPosition())) : point;
    gridFunOut();

    const double flight = values_.flightSeconds;
    Sprite* flying = Sprite::create(file);
    flying->setPosition(point);
    flying->setScale(values_.flyingScale);
    addChild(flying, 5);

    if (values_.flightTrail) {
        flightTrail_->resetSystem();
        flightTrail_->setPosition(point);
        // The trail is not eased as the copy is, so they can part on the way; the equal duration
        // brings both to targetPoint together.
        flightTrail_->runAction(Sequence::create({
            MoveTo::create(flight, targetPoint),
            CallFunc::create([trail = flightTrail_] { trail->stop(); }),
        }));
    }

    // The last step runs after this method has returned, so it holds category and file by copy.
    // landed() comes at its end, when the target already wears the picture and the copy is off the
    // layer.
    flying->runAction(Sequence::create({
        EaseCubicInOut(Spawn::create(
            {MoveTo::create(flight, targetPoint), ScaleTo::create(flight, values_.flyingScale)})),
        CallFunc::create(this,
                         [this, category, file, flying, target] {
                             target->setTexture(file);
                             target->setVisible(true);
                             flying->removeFromParent();
                             landed(category, file, target);
                         }),
    }));
}
