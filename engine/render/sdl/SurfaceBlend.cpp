#include "engine/render/sdl/SurfaceBlend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

namespace tg::surfaceblend {

namespace {

using Uint = std::uint32_t;

// The row of the target's pixels at y.
inline Uint* row(const Target& t, int y) {
    return reinterpret_cast<Uint*>(static_cast<std::uint8_t*>(t.pixels) +
                                   static_cast<std::ptrdiff_t>(y) * t.pitch);
}

// A texel times the quad's colour, truncated as SDL's own colour modulation does.
inline Uint modulate(Uint texel, Uint colour) {
    return texel * colour / 255;
}

// How a quad's colour multiplies its texels: not at all (white), only their alpha (an opacity), or
// every channel.
enum class Tint { None, Alpha, Colour };

// A row is drawn in two passes: its source pixels are first laid out in the target's byte order
// (alpha byte 255 for Normal, 0 for Additive, so that one rule serves all four bytes) with each
// pixel's alpha repeated in four bytes; then one byte-wise loop, which the compiler vectorises,
// blends them on: Normal d = (s·a + d·(255 − a)) / 255, Additive d = min(255, d + s·a / 255),
// rounded. A clear source pixel leaves d as it was, an opaque one (Normal) replaces it.
struct RowBuffers {
    std::vector<Uint> colour, alpha;
    void fit(int n) {
        if (colour.size() < static_cast<std::size_t>(n))
            colour.resize(static_cast<std::size_t>(n)), alpha.resize(colour.size());
    }
};

RowBuffers& buffers() {
    thread_local RowBuffers b;
    return b;
}

template <bool Additive>
void blendBytes(std::uint8_t* __restrict d, const std::uint8_t* __restrict s,
                const std::uint8_t* __restrict a, int bytes) {
    for (int j = 0; j < bytes; ++j) {
        if constexpr (Additive) {
            const std::uint16_t x = static_cast<std::uint16_t>(s[j] * a[j] + 128);
            const std::uint16_t added = static_cast<std::uint16_t>(d[j] + ((x + (x >> 8)) >> 8));
            d[j] = static_cast<std::uint8_t>(added > 255 ? 255 : added);
        } else {
            const std::uint16_t x = static_cast<std::uint16_t>(s[j] * a[j] + d[j] * (255 - a[j]) + 128);
            d[j] = static_cast<std::uint8_t>((x + (x >> 8)) >> 8);
        }
    }
}

template <bool Additive> void blendRow(Uint* d, const RowBuffers& b, int n) {
    blendBytes<Additive>(reinterpret_cast<std::uint8_t*>(d),
                         reinterpret_cast<const std::uint8_t*>(b.colour.data()),
                         reinterpret_cast<const std::uint8_t*>(b.alpha.data()), n * 4);
}

// A staged row onto d, given the OR and the AND of its texels' alphas: nothing when every texel is
// clear, a plain copy when every one is opaque at full opacity (Normal), else the blend.
template <bool Additive>
void finishRow(Uint* d, const RowBuffers& b, int n, Uint anyAlpha, Uint allAlpha, const SDL_Color& c) {
    if (!anyAlpha) return;
    if (!Additive && allAlpha == 0xFF && c.a == 255) {
        std::memcpy(d, b.colour.data(), static_cast<std::size_t>(n) * 4);
        return;
    }
    blendRow<Additive>(d, b, n);
}

// An RGBA texel word, multiplied by the tint, into the two buffers at i.
template <bool Additive, Tint T> inline void stage(Uint word, const SDL_Color& c, RowBuffers& b, int i) {
    Uint r = word & 0xFF, g = word >> 8 & 0xFF, bl = word >> 16 & 0xFF, a = word >> 24;
    if constexpr (T == Tint::Colour) r = modulate(r, c.r), g = modulate(g, c.g), bl = modulate(bl, c.b);
    if constexpr (T != Tint::None) a = modulate(a, c.a);
    b.colour[static_cast<std::size_t>(i)] = (Additive ? 0u : 0xFF000000u) | r << 16 | g << 8 | bl;
    b.alpha[static_cast<std::size_t>(i)] = a * 0x01010101u;
}

template <bool Additive> void fillRows(const Target& target, const SDL_Rect& r, SDL_Color c) {
    if (!Additive && c.a == 255) {
        const Uint argb = 0xFF000000u | Uint{c.r} << 16 | Uint{c.g} << 8 | c.b;
        for (int y = r.y; y < r.y + r.h; ++y)
            std::fill_n(row(target, y) + r.x, r.w, argb);
        return;
    }
    if (c.a == 0) return;
    RowBuffers& b = buffers();
    b.fit(r.w);
    const Uint word = Uint{c.a} << 24 | Uint{c.b} << 16 | Uint{c.g} << 8 | c.r;
    for (int i = 0; i < r.w; ++i)
        stage<Additive, Tint::None>(word, c, b, i);
    for (int y = r.y; y < r.y + r.h; ++y)
        blendRow<Additive>(row(target, y) + r.x, b, r.w);
}

bool clip(const Target& t, SDL_Rect& r) {
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.w, t.width), y1 = std::min(r.y + r.h, t.height);
    r = {x0, y0, x1 - x0, y1 - y0};
    return r.w > 0 && r.h > 0;
}

template <bool Additive, Tint T>
void copyRows(const Target& target, const Picture& pic, int srcX, int srcY, int srcRows, SDL_Rect dst,
              double top, double height, SDL_Rect visible, SDL_Color c) {
    const int dx = srcX - dst.x;
    RowBuffers& b = buffers();
    b.fit(visible.w);
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
        // The texel row under the pixel row's centre (kept inside for a centre on the edge).
        const auto under = static_cast<int>(std::floor((y + 0.5 - top) * srcRows / height));
        const int texelRow = srcY + std::clamp(under, 0, srcRows - 1);
        const std::uint8_t* src =
            pic.rgba + (static_cast<std::size_t>(texelRow) * static_cast<std::size_t>(pic.width) +
                        static_cast<std::size_t>(visible.x + dx)) *
                           4;
        Uint any = 0, all = 0xFF;
        for (int x = 0; x < visible.w; ++x) {
            Uint word;
            std::memcpy(&word, src + x * 4, 4);
            any |= word >> 24;
            all &= word >> 24;
            stage<Additive, T>(word, c, b, x);
        }
        finishRow<Additive>(row(target, y) + visible.x, b, visible.w, any, all, c);
    }
}

// Where f(X) = f0 + k X lies in [0, 1): narrows [lo, hi).
void within(double f0, double k, double& lo, double& hi) {
    if (k == 0) {
        if (f0 < 0 || f0 >= 1) hi = lo;
        return;
    }
    double a = -f0 / k, b = (1 - f0) / k;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a), hi = std::min(hi, b);
}

template <bool Additive, Tint T>
void spans(const Target& target, const Picture& pic, const Corner& o, double e1x, double e1y, double e2x,
           double e2y, double det, double du1, double dv1, double du2, double dv2, int y0, int y1,
           SDL_Color c) {
    // s and t along the two edges for a point p: p - o = s e1 + t e2.
    const double dsdx = e2y / det, dtdx = -e1y / det;
    // Texel coordinates per unit of s and t.
    // Texture coordinates 0..1 span the first to the last texel's centre... as SDL's triangles
    // sample them, so that both pick the same texels.
    const double w = pic.width - 1, h = pic.height - 1;
    const double uS = du1 * w, uT = du2 * w, vS = dv1 * h, vT = dv2 * h;
    const double dTxdx = uS * dsdx + uT * dtdx, dTydx = vS * dsdx + vT * dtdx;
    const auto stepX = static_cast<std::int64_t>(std::llround(dTxdx * 65536));
    const auto stepY = static_cast<std::int64_t>(std::llround(dTydx * 65536));
    const int maxX = pic.width - 1, maxY = pic.height - 1;
    for (int y = y0; y < y1; ++y) {
        const double py = y + 0.5 - o.y;
        // At X = 0 (the row's left end, as a pixel centre coordinate).
        const double s0 = (-o.x * e2y - py * e2x) / det, t0 = (e1x * py + o.x * e1y) / det;
        double lo = 0, hi = target.width;
        within(s0, dsdx, lo, hi);
        within(t0, dtdx, lo, hi);
        if (hi <= lo) continue;
        // Pixel x has its centre at X = x + 0.5.
        const int xa = std::max(0, static_cast<int>(std::ceil(lo - 0.5)));
        const int xb = std::min(target.width, static_cast<int>(std::ceil(hi - 0.5)));
        if (xb <= xa) continue;
        const double X = xa + 0.5, s = s0 + dsdx * X, t = t0 + dtdx * X;
        const double tx = o.u * w + uS * s + uT * t, ty = o.v * h + vS * s + vT * t;
        auto fx = static_cast<std::int64_t>(std::llround(tx * 65536));
        auto fy = static_cast<std::int64_t>(std::llround(ty * 65536));
        RowBuffers& b = buffers();
        b.fit(xb - xa);
        Uint any = 0, all = 0xFF;
        const auto texel = [&](int i, int ix, const std::uint8_t* texelRow) {
            Uint word;
            std::memcpy(&word, texelRow + static_cast<std::size_t>(ix) * 4, 4);
            any |= word >> 24;
            all &= word >> 24;
            stage<Additive, T>(word, c, b, i);
        };
        const auto texelRowAt = [&](std::int64_t f) {
            return pic.rgba + static_cast<std::size_t>(std::clamp(static_cast<int>(f >> 16), 0, maxY)) *
                                  static_cast<std::size_t>(pic.width) * 4;
        };
        const int n = xb - xa;
        if (stepY == 0) {
            // Unturned (scaled, mirrored): one row of texels for the whole span.
            const std::uint8_t* texelRow = texelRowAt(fy);
            for (int i = 0; i < n; ++i, fx += stepX)
                texel(i, std::clamp(static_cast<int>(fx >> 16), 0, maxX), texelRow);
        } else {
            for (int i = 0; i < xb - xa; ++i, fx += stepX, fy += stepY)
                texel(i, std::clamp(static_cast<int>(fx >> 16), 0, maxX), texelRowAt(fy));
        }
        finishRow<Additive>(row(target, y) + xa, b, xb - xa, any, all, c);
    }
}

// Calls f with the blend and the tint's kind as compile-time constants.
template <class F> void withModes(bool additive, SDL_Color tint, F&& f) {
    using None = std::integral_constant<Tint, Tint::None>;
    using Alpha = std::integral_constant<Tint, Tint::Alpha>;
    using Colour = std::integral_constant<Tint, Tint::Colour>;
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
    const auto pick = [&](auto add) {
        if (!white)
            f(add, Colour{});
        else if (tint.a != 255)
            f(add, Alpha{});
        else
            f(add, None{});
    };
    if (additive)
        pick(std::true_type{});
    else
        pick(std::false_type{});
}

} // namespace

void fill(const Target& target, SDL_Rect rect, SDL_Color colour, bool additive) {
    if (!clip(target, rect)) return;
    if (additive)
        fillRows<true>(target, rect, colour);
    else
        fillRows<false>(target, rect, colour);
}

void copy(const Target& target, const Picture& picture, int srcX, int srcY, int srcRows, SDL_Rect dst,
          float top, float height, SDL_Color tint, bool additive) {
    if (srcX < 0 || srcY < 0 || srcRows <= 0 || srcX + dst.w > picture.width ||
        srcY + srcRows > picture.height || tint.a == 0 || dst.h <= 0 || !(height > 0))
        return;
    SDL_Rect visible = dst;
    if (!clip(target, visible)) return;
    withModes(additive, tint, [&](auto add, auto tinted) {
        copyRows<add(), tinted()>(target, picture, srcX, srcY, srcRows, dst, top, height, visible, tint);
    });
}

bool parallelogram(const Target& target, const Picture& picture, const Corner& origin, const Corner& alongS,
                   const Corner& alongT, SDL_Color tint, bool additive) {
    const double e1x = alongS.x - origin.x, e1y = alongS.y - origin.y;
    const double e2x = alongT.x - origin.x, e2y = alongT.y - origin.y;
    const double det = e1x * e2y - e1y * e2x;
    if (std::abs(det) < 1e-9) return false;
    if (tint.a == 0) return true;
    const float ys[4] = {origin.y, alongS.y, alongT.y, static_cast<float>(alongS.y + e2y)};
    const float top = *std::min_element(ys, ys + 4), bottom = *std::max_element(ys, ys + 4);
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int y1 = std::min(target.height, static_cast<int>(std::ceil(bottom)) + 1);
    const double du1 = alongS.u - origin.u, dv1 = alongS.v - origin.v;
    const double du2 = alongT.u - origin.u, dv2 = alongT.v - origin.v;
    withModes(additive, tint, [&](auto add, auto tinted) {
        spans<add(), tinted()>(target, picture, origin, e1x, e1y, e2x, e2y, det, du1, dv1, du2, dv2, y0, y1,
                               tint);
    });
    return true;
}

} // namespace tg::surfaceblend
