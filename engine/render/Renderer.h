#pragma once
// The drawing back-end contract. Nodes describe themselves as textured quads and filled
// quads; a back end (engine/render/sdl) turns them into pixels. Nothing above this header
// includes SDL.

#include "engine/base/Types.h"
#include "engine/render/Image.h"

namespace tg {

class Texture;

// One corner of a quad: design-unit position, texture coordinate (0..1, (0, 0) at the picture's
// top-left) and colour (multiplies the texture; alpha is the opacity).
struct QuadVertex {
    Vec2 position;
    Vec2 uv;
    Color4B color;
};

// Corners in the order lower-left, lower-right, upper-left, upper-right.
struct Quad {
    QuadVertex v[4];
};

// How a quad's colour meets what is behind it: blended by its alpha, or added (glows, sparkles).
enum class BlendMode { Normal, Additive };

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame() = 0;
    // A textured quad; a null texture draws the quad in its vertex colours.
    virtual void drawQuad(const Texture* texture, const Quad& quad) = 0;
    virtual void endFrame() = 0;
    // Quads drawn after this call use mode, until the next call; every frame begins Normal.
    // A back end that cannot add draws Normal.
    virtual void setBlendMode(BlendMode mode) { (void)mode; }

    // Screen capture: keep a copy of the next frame finished by endFrame (before it is shown).
    virtual void keepNextFrame() {}
    // Hands over the kept frame (output pixels); false when the back end kept none.
    virtual bool takeKeptFrame(Image& /*out*/) { return false; }
};

} // namespace tg
