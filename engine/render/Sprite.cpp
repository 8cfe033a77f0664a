/*
 * Shows a texture as one quad whose corners come from the node's content size and world transform.
 * The ways of giving a sprite a picture all end in setTexture(Texture*), which also sizes the
 * node, and draw is drawSlice over the full width.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace tg {

Sprite* Sprite::create() {
    return makeAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return makeAutoreleased<Sprite>(file);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return makeAutoreleased<Sprite>(texture);
}

Sprite::~Sprite() = default;

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::init(const std::string& file) {
    if (!init()) return false;
    setTexture(file);
    return true;
}

bool Sprite::init(Texture* texture) {
    if (!init()) return false;
    setTexture(texture);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    texture_ = RefPtr<Texture>(texture);
    // Without a texture the content box collapses to zero size.
    setContentSize(texture ? texture->getContentSize() : Size{});
}

void Sprite::setTexture(const std::string& file) {
    setTexture(TextureCache::instance().addImage(file));
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color) {
    drawSlice(renderer, world, opacity, color, 0, 1);
}

void Sprite::drawSlice(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color,
                       float u0, float u1) {
    // An empty or reversed slice draws nothing; u0 and u1 are not clamped to 0..1 here.
    if (!texture_ || opacity == 0 || u1 <= u0) return;
    const Size size = getContentSize();
    const float x0 = size.width * u0, x1 = size.width * u1;
    // Texture rows run from the top: v = 0 is the upper edge.
    float left = u0, right = u1, top = 0, bottom = 1;
    // Only the texture coordinates are mirrored, so the slice keeps its place in the box: with u0
    // = 0 and u1 = 0.25, the box's left quarter samples from 1 down to 0.75.
    if (flippedX_) {
        left = 1 - u0;
        right = 1 - u1;
    }
    if (flippedY_) std::swap(top, bottom);
    const Color4B c{color.r, color.g, color.b, opacity};
    Quad q;
    // Corner order is fixed by Quad; y = 0 is the lower edge, hence v = bottom.
    q.v[0] = {world.apply({x0, 0}), {left, bottom}, c};
    q.v[1] = {world.apply({x1, 0}), {right, bottom}, c};
    q.v[2] = {world.apply({x0, size.height}), {left, top}, c};
    q.v[3] = {world.apply({x1, size.height}), {right, top}, c};
    renderer.drawQuad(texture_.get(), q);
}

} // namespace tg
