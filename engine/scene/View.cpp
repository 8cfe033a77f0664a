/*
 * Maps a frame of pixels onto the design area. Both size setters end in updateScale(), which
 * derives the scales and the viewport that convertFrameToDesign() then inverts. The setters keep
 * both sizes above zero, since a zero in either would lead to a division by zero.
 */
#include "engine/scene/View.h"

#include <algorithm>

namespace tg {

namespace {
View::Factory gFactory;
ContextAttributes gAttributes;

class OffscreenView : public View {
public:
    explicit OffscreenView(const std::string& name) : View(name) {}
};
} // namespace

View* View::create(const std::string& name) {
    View* view = gFactory ? gFactory(name) : new OffscreenView(name);
    if (view) view->autorelease();
    return view;
}

void View::setFactory(Factory factory) {
    gFactory = std::move(factory);
}

void View::setContextAttributes(const ContextAttributes& attributes) {
    gAttributes = attributes;
}

ContextAttributes View::getContextAttributes() {
    return gAttributes;
}

void View::setFrameSize(float width, float height) {
    frameSize_ = {std::max(1.0f, width), std::max(1.0f, height)};
    updateScale();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // A refused size leaves the earlier design size and policy in force.
    if (width <= 0 || height <= 0) return;
    designSize_ = {width, height};
    policy_ = policy;
    updateScale();
}

void View::updateScale() {
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    // The smaller scale fits both axes. A 1200 × 640 frame with a 960 × 640 design gives 1.25 and
    // 1, so both become 1 and the viewport is 960 wide, starting at x 120.
    if (policy_ == ResolutionPolicy::ShowAll) scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
    const float w = designSize_.width * scaleX_, h = designSize_.height * scaleY_;
    viewport_ = {(frameSize_.width - w) / 2, (frameSize_.height - h) / 2, w, h};
}

Size View::getVisibleSize() const {
    return designSize_;
}

Vec2 View::getVisibleOrigin() const {
    return {0, 0};
}

Vec2 View::convertFrameToDesign(float px, float py) const {
    const float x = (px - viewport_.origin.x) / scaleX_;
    const float yFromTop = (py - viewport_.origin.y) / scaleY_;
    return {x, designSize_.height - yFromTop};
}

} // namespace tg
