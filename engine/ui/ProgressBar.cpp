/*
 * Draws a sprite's picture only up to a stored percentage, which draw() divides by 100 to get the
 * slice's end, so 25 becomes 0.25.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace tg {

ProgressBar* ProgressBar::create() {
    return makeAutoreleased<ProgressBar>();
}

ProgressBar* ProgressBar::create(const std::string& file) {
    return makeAutoreleased<ProgressBar>(file);
}

ProgressBar* ProgressBar::createWithTexture(Texture* texture) {
    return makeAutoreleased<ProgressBar>(texture);
}

void ProgressBar::setPercentage(float percent) {
    // NaN is tested first because clamp's comparisons are all false for it and would let it
    // through.
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
}

void ProgressBar::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity,
                       Color3B color) {
    drawSlice(renderer, world, opacity, color, 0, percent_ / 100);
}

} // namespace tg
