#pragma once
// What the desktop host draws over the game where a phone would show a view of its own: the
// labelled banner stand-in in the strip a squeezed scene leaves (--ads simulate). Its picture
// comes from the asset tree's host/ folder (assets/groups/host.py). The rewarded video's
// stand-in and the grown-ups' question are the game's own (scenes/VideoStandIn,
// scenes/GrownUpsQuestion), the same on every platform.

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/Renderer.h"

namespace tg {
class Texture;
} // namespace tg

namespace tg::desktop {

class Overlays {
public:
    Overlays();
    ~Overlays();

    // The banner's height in device pixels of the frame; 0 hides it.
    void setBanner(int bannerPixels);
    int bannerPixels() const { return bannerPixels_; }

    // Draws what is up over the frame (before the renderer's endFrame). design is the design area,
    // frameHeight the frame's height in pixels (the banner strip is given in them).
    void draw(Renderer& renderer, Size design, float frameHeight);

private:
    int bannerPixels_ = 0;
    RefPtr<Texture> banner_; // kept beyond the texture cache's purges
};

} // namespace tg::desktop

namespace tg::desktop {

// In front of the renderer the frames are drawn with: every call goes on, and each finished frame
// gets the overlays over it (also the frames kept for a capture or a recording).
class OverlayRenderer : public Renderer {
public:
    // Neither is owned; both outlive this renderer.
    OverlayRenderer(Renderer* inner, Overlays* overlays) : inner_(inner), overlays_(overlays) {}

    void beginFrame() override { inner_->beginFrame(); }
    void drawQuad(const Texture* texture, const Quad& quad) override { inner_->drawQuad(texture, quad); }
    void endFrame() override;
    void setBlendMode(BlendMode mode) override { inner_->setBlendMode(mode); }
    void keepNextFrame() override { inner_->keepNextFrame(); }
    bool takeKeptFrame(Image& out) override { return inner_->takeKeptFrame(out); }

private:
    Renderer* inner_;
    Overlays* overlays_;
};

} // namespace tg::desktop
