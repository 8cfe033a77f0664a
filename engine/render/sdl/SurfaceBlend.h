#pragma once
// Our own pixel loops for drawing straight into an ARGB8888 surface: one-colour fills, upright
// rectangle copies (one for one, or squeezed upright) and turned parallelograms of an RGBA picture, each multiplied by one colour and blended
// Normal (by its alpha) or Additive. SDL's software renderer blends at 20 to 30 instructions a
// pixel; these lay a row's texels out and blend the row in one vectorised loop, a few instructions
// a pixel. Integer maths, nearest sampling, rounding as SDL's blender (within a level or two).

#include <SDL.h>

#include <cstdint>

namespace tg::surfaceblend {

// The pixels drawn into: ARGB8888, pitch in bytes.
struct Target {
    void* pixels;
    int pitch;
    int width, height;
};

// An RGBA picture (four bytes a texel, rows of width texels, top row first); not owned.
struct Picture {
    const std::uint8_t* rgba;
    int width, height;
};

// One colour over rect (output pixels, clipped to the target).
void fill(const Target& target, SDL_Rect rect, SDL_Color colour, bool additive);

// The picture's texels from (srcX, srcY) on onto dst's pixels (output pixels, clipped to the
// target), multiplied by tint: one for one across, and down the srcRows texel rows spread from top
// to top + height (output pixels, between pixels as may be: a layer squeezed for a banner), each
// pixel row showing the texel row under its centre. A copy one for one passes dst.y and dst.h.
// Nothing when that reaches beyond the picture.
void copy(const Target& target, const Picture& picture, int srcX, int srcY, int srcRows, SDL_Rect dst,
          float top, float height, SDL_Color tint, bool additive);

// A point in output pixels with its texture coordinate (0..1, (0, 0) at the top-left texel).
struct Corner {
    float x, y, u, v;
};

// The parallelogram origin, origin + (alongS - origin), origin + (alongT - origin) and the fourth
// corner, texture mapped affinely, nearest texel, multiplied by tint; pixels whose centres lie
// inside are drawn. false (nothing drawn) when the corners are in a line, or when a corner's
// texel coordinate lies 16,000 texels or more from the first texel.
bool parallelogram(const Target& target, const Picture& picture, const Corner& origin, const Corner& alongS,
                   const Corner& alongT, SDL_Color tint, bool additive);

// n pixels from one row to another with their first and third bytes swapped: ARGB8888 to
// ABGR8888 (a browser's canvas) and back. The rows do not overlap.
void swapRedBlue(const std::uint32_t* from, std::uint32_t* to, int n);

} // namespace tg::surfaceblend
