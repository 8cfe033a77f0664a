/*
 * Lays the banner picture across the top of the design area. OverlayRenderer calls draw from
 * endFrame, ahead of the inner endFrame, so the banner still belongs to the frame and covers what
 * the game drew. Without a view nothing is added.
 */
#include "platform/desktop/Overlays.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

#include <algorithm>

namespace tg::desktop {

Overlays::Overlays() = default;
Overlays::~Overlays() = default;

void Overlays::setBanner(int bannerPixels) {
    bannerPixels_ = std::max(0, bannerPixels);
}

void Overlays::draw(Renderer& renderer, Size design, float frameHeight) {
    if (bannerPixels_ <= 0 || frameHeight <= 0) return;
    if (!banner_) banner_ = TextureCache::instance().addImage("host/banner.png");
    renderer.setBlendMode(BlendMode::Normal);
    // The strip the squeeze frees at the top.
    const float h = design.height * std::min(1.0f, static_cast<float>(bannerPixels_) / frameHeight);
    // The strip is the banner's share of the frame: 100 of 1000 pixels at a design height of 640
    // give h 64, so b is 576.
    const float l = 0, r = design.width, b = design.height - h, t = design.height;
    constexpr Color4B kWhite{255, 255, 255, 255};
    Quad q;
    q.v[0] = {{l, b}, {0, 1}, kWhite};
    q.v[1] = {{r, b}, {1, 1}, kWhite};
    q.v[2] = {{l, t}, {0, 0}, kWhite};
    q.v[3] = {{r, t}, {1, 0}, kWhite};
    renderer.drawQuad(banner_.get(), q);
}

void OverlayRenderer::endFrame() {
    if (const View* view = Director::instance().getView())
        overlays_->draw(*inner_, view->getDesignResolutionSize(), view->getFrameSize().height);
    inner_->endFrame();
}

} // namespace tg::desktop
