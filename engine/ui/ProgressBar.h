#pragma once
// A bar that shows the left part of its picture: percentage 0 shows nothing, 100 all of it.

#include "engine/render/Sprite.h"

namespace tg {

class ProgressBar : public Sprite {
public:
    // At 0 %. Auto-released.
    static ProgressBar* create();
    static ProgressBar* create(const std::string& file);
    static ProgressBar* createWithTexture(Texture* texture);
    using Sprite::init;

    // Clamped to 0..100 (not a number counts as 0).
    void setPercentage(float percent);
    float getPercentage() const { return percent_; }

    void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color) override;

protected:
    ProgressBar() = default;
    template <class T, class... Args> friend T* makeAutoreleased(Args&&...);

private:
    float percent_ = 0;
};

} // namespace tg
