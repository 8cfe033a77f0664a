#include "engine/render/sdl/SurfaceBlend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

// The row loops below are compiled twice on x86-64 (AVX2, and the SSE2 every such processor has;
// the loader picks one for the machine) and once elsewhere: WebAssembly with or without its SIMD,
// as the web build asks. Everything they call is inlined into them, so it is compiled for the
// same processor.
#if defined(__x86_64__) && defined(__ELF__)
#define TG_ROW_LOOPS __attribute__((target_clones("avx2", "default")))
#else
#define TG_ROW_LOOPS
#endif
#define TG_INLINE [[gnu::always_inline]] inline
#define TG_INLINE_LAMBDA __attribute__((always_inline))

namespace tg::surfaceblend {

namespace {

using Uint = std::uint32_t;

// The row of the target's pixels at y.
TG_INLINE Uint* row(const Target& t, int y) {
    return reinterpret_cast<Uint*>(static_cast<std::uint8_t*>(t.pixels) +
                                   static_cast<std::ptrdiff_t>(y) * t.pitch);
}

// x / 255, truncated, for x up to 255 · 255: shifts and adds, which vectorise where a division
// does not.
TG_INLINE Uint div255(Uint x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// A texel times the quad's colour, truncated as SDL's own colour modulation does.
TG_INLINE Uint modulate(Uint texel, Uint colour) {
    return div255(texel * colour);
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
    std::vector<Uint> texels; // a turned row's texels, fetched before they are staged
    void fit(int n) {
        if (colour.size() < static_cast<std::size_t>(n)) {
            colour.resize(static_cast<std::size_t>(n));
            alpha.resize(colour.size());
            texels.resize(colour.size());
        }
    }
};

RowBuffers& buffers() {
    thread_local RowBuffers b;
    return b;
}

template <bool Additive>
TG_INLINE void blendBytes(std::uint8_t* __restrict d, const std::uint8_t* __restrict s,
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

template <bool Additive> TG_INLINE void blendRow(Uint* d, const RowBuffers& b, int n) {
    blendBytes<Additive>(reinterpret_cast<std::uint8_t*>(d),
                         reinterpret_cast<const std::uint8_t*>(b.colour.data()),
                         reinterpret_cast<const std::uint8_t*>(b.alpha.data()), n * 4);
}

// A staged row onto d, given the OR and the AND of its texels' alphas: nothing when every texel is
// clear, a plain copy when every one is opaque at full opacity (Normal), else the blend.
template <bool Additive>
TG_INLINE void finishRow(Uint* d, const RowBuffers& b, int n, Uint anyAlpha, Uint allAlpha,
                         const SDL_Color& c) {
    if (!anyAlpha) return;
    if (!Additive && allAlpha == 0xFF && c.a == 255) {
        std::memcpy(d, b.colour.data(), static_cast<std::size_t>(n) * 4);
        return;
    }
    blendRow<Additive>(d, b, n);
}

// n RGBA texels (four bytes each, in memory order), multiplied by the tint, into the two buffers;
// any and all become the OR and the AND of their alphas. One pass with no branch and no division:
// it vectorises.
template <bool Additive, Tint T>
TG_INLINE void stageRow(const std::uint8_t* __restrict texels, int n, const SDL_Color& c, RowBuffers& b,
                        Uint& any, Uint& all) {
    Uint* __restrict colour = b.colour.data();
    Uint* __restrict alpha = b.alpha.data();
    const Uint cr = c.r, cg = c.g, cb = c.b, ca = c.a;
    Uint anyA = 0, allA = 0xFF;
    for (int i = 0; i < n; ++i) {
        Uint word;
        std::memcpy(&word, texels + static_cast<std::size_t>(i) * 4, 4);
        Uint r = word & 0xFF, g = word >> 8 & 0xFF, bl = word >> 16 & 0xFF, a = word >> 24;
        anyA |= a;
        allA &= a;
        if constexpr (T == Tint::Colour) r = modulate(r, cr), g = modulate(g, cg), bl = modulate(bl, cb);
        if constexpr (T != Tint::None) a = modulate(a, ca);
        colour[i] = (Additive ? 0u : 0xFF000000u) | r << 16 | g << 8 | bl;
        alpha[i] = a | a << 8 | a << 16 | a << 24;
    }
    any = anyA, all = allA;
}

template <bool Additive> TG_INLINE void fillRows(const Target& target, const SDL_Rect& r, SDL_Color c) {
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
    std::fill_n(b.texels.begin(), r.w, word);
    Uint any = 0, all = 0;
    stageRow<Additive, Tint::None>(reinterpret_cast<const std::uint8_t*>(b.texels.data()), r.w, c, b, any,
                                   all);
    for (int y = r.y; y < r.y + r.h; ++y)
        blendRow<Additive>(row(target, y) + r.x, b, r.w);
}

TG_INLINE bool clip(const Target& t, SDL_Rect& r) {
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.w, t.width), y1 = std::min(r.y + r.h, t.height);
    r = {x0, y0, x1 - x0, y1 - y0};
    return r.w > 0 && r.h > 0;
}

template <bool Additive, Tint T>
TG_INLINE void copyRows(const Target& target, const Picture& pic, int srcX, int srcY, int srcRows,
                        SDL_Rect dst, SDL_Rect visible, SDL_Color c) {
    const int dx = srcX - dst.x;
    RowBuffers& b = buffers();
    b.fit(visible.w);
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
        // The texel row under the pixel row's centre.
        const int texelRow =
            srcY + static_cast<int>((2 * static_cast<std::int64_t>(y - dst.y) + 1) * srcRows / (2 * dst.h));
        const std::uint8_t* src =
            pic.rgba + (static_cast<std::size_t>(texelRow) * static_cast<std::size_t>(pic.width) +
                        static_cast<std::size_t>(visible.x + dx)) *
                           4;
        Uint any = 0, all = 0;
        stageRow<Additive, T>(src, visible.w, c, b, any, all);
        finishRow<Additive>(row(target, y) + visible.x, b, visible.w, any, all, c);
    }
}

// Where f(X) = f0 + k X lies in [0, 1): narrows [lo, hi).
TG_INLINE void within(double f0, double k, double& lo, double& hi) {
    if (k == 0) {
        if (f0 < 0 || f0 >= 1) hi = lo;
        return;
    }
    double a = -f0 / k, b = (1 - f0) / k;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a), hi = std::min(hi, b);
}

// The texels of a row: n of them from the 16.16 fixed-point texel coordinates (fx, fy), stepping
// by (stepX, stepY) a pixel, each clamped to the picture, into out. The coordinates are worked out
// in lanes and the texels loaded one by one (a gather where the processor has one).
// 32-bit 16.16 coordinates, for twice the lanes of 64: parallelogram keeps them within
// kMaxTexelCoordinate of 0, and the difference of two of them within 32 bits.
using Fixed = std::int32_t;
constexpr double kMaxTexelCoordinate = 16000;
TG_INLINE void fetchRow(const Picture& pic, Fixed fx, Fixed fy, Fixed stepX, Fixed stepY, int n,
                        Uint* __restrict out) {
    const Fixed maxX = pic.width - 1, maxY = pic.height - 1, width = pic.width;
    const std::uint8_t* __restrict rgba = pic.rgba;
    if (stepY == 0) {
        // Unturned (scaled, mirrored): one row of texels for the whole span.
        const std::uint8_t* texelRow =
            rgba + static_cast<std::size_t>(std::clamp(fy >> 16, 0, maxY) * width) * 4;
        for (int i = 0; i < n; ++i) {
            const Fixed x = std::clamp((fx + i * stepX) >> 16, 0, maxX);
            std::memcpy(out + i, texelRow + static_cast<std::size_t>(x) * 4, 4);
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        const Fixed x = std::clamp((fx + i * stepX) >> 16, 0, maxX);
        const Fixed y = std::clamp((fy + i * stepY) >> 16, 0, maxY);
        std::memcpy(out + i, rgba + static_cast<std::size_t>(y * width + x) * 4, 4);
    }
}

template <bool Additive, Tint T>
TG_INLINE void spans(const Target& target, const Picture& pic, const Corner& o, double e1x, double e1y,
                     double e2x, double e2y, double det, double du1, double dv1, double du2, double dv2,
                     int y0, int y1, SDL_Color c) {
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
        const auto fx = static_cast<std::int64_t>(std::llround(tx * 65536));
        const auto fy = static_cast<std::int64_t>(std::llround(ty * 65536));
        const int n = xb - xa;
        RowBuffers& b = buffers();
        b.fit(n);
        fetchRow(pic, static_cast<std::int32_t>(fx), static_cast<std::int32_t>(fy),
                 static_cast<std::int32_t>(stepX), static_cast<std::int32_t>(stepY), n, b.texels.data());
        Uint any = 0, all = 0;
        stageRow<Additive, T>(reinterpret_cast<const std::uint8_t*>(b.texels.data()), n, c, b, any, all);
        finishRow<Additive>(row(target, y) + xa, b, xb - xa, any, all, c);
    }
}

// Calls f with the blend and the tint's kind as compile-time constants.
template <class F> TG_INLINE void withModes(bool additive, SDL_Color tint, F&& f) {
    using None = std::integral_constant<Tint, Tint::None>;
    using Alpha = std::integral_constant<Tint, Tint::Alpha>;
    using Colour = std::integral_constant<Tint, Tint::Colour>;
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
    const auto pick = [&](auto add) TG_INLINE_LAMBDA {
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

TG_ROW_LOOPS void fill(const Target& target, SDL_Rect rect, SDL_Color colour, bool additive) {
    if (!clip(target, rect)) return;
    if (additive)
        fillRows<true>(target, rect, colour);
    else
        fillRows<false>(target, rect, colour);
}

TG_ROW_LOOPS void copy(const Target& target, const Picture& picture, int srcX, int srcY, int srcRows,
                       SDL_Rect dst, SDL_Color tint, bool additive) {
    if (srcX < 0 || srcY < 0 || srcRows < dst.h || srcX + dst.w > picture.width ||
        srcY + srcRows > picture.height || tint.a == 0 || dst.h <= 0)
        return;
    SDL_Rect visible = dst;
    if (!clip(target, visible)) return;
    withModes(additive, tint, [&](auto add, auto tinted) TG_INLINE_LAMBDA {
        copyRows<add(), tinted()>(target, picture, srcX, srcY, srcRows, dst, visible, tint);
    });
}

TG_ROW_LOOPS bool parallelogram(const Target& target, const Picture& picture, const Corner& origin,
                                const Corner& alongS, const Corner& alongT, SDL_Color tint, bool additive) {
    const double e1x = alongS.x - origin.x, e1y = alongS.y - origin.y;
    const double e2x = alongT.x - origin.x, e2y = alongT.y - origin.y;
    const double det = e1x * e2y - e1y * e2x;
    if (std::abs(det) < 1e-9) return false;
    const float ys[4] = {origin.y, alongS.y, alongT.y, static_cast<float>(alongS.y + e2y)};
    const float top = *std::min_element(ys, ys + 4), bottom = *std::max_element(ys, ys + 4);
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int y1 = std::min(target.height, static_cast<int>(std::ceil(bottom)) + 1);
    const double du1 = alongS.u - origin.u, dv1 = alongS.v - origin.v;
    const double du2 = alongT.u - origin.u, dv2 = alongT.v - origin.v;
    // Every texel coordinate of a row lies between the corners' (give or take the rounding): within
    // kMaxTexelCoordinate of the first texel they and the steps between them fit the row loops'
    // 32 bits. Beyond (a picture wider than the decoder makes, or coordinates far outside 0..1),
    // the caller draws it some other way.
    const auto fits = [&](double u, double v) {
        return std::abs(u * (picture.width - 1)) < kMaxTexelCoordinate &&
               std::abs(v * (picture.height - 1)) < kMaxTexelCoordinate;
    };
    if (!fits(origin.u, origin.v) || !fits(alongS.u, alongS.v) || !fits(alongT.u, alongT.v) ||
        !fits(alongS.u + du2, alongS.v + dv2))
        return false;
    if (tint.a == 0) return true;
    withModes(additive, tint, [&](auto add, auto tinted) TG_INLINE_LAMBDA {
        spans<add(), tinted()>(target, picture, origin, e1x, e1y, e2x, e2y, det, du1, dv1, du2, dv2, y0, y1,
                               tint);
    });
    return true;
}

} // namespace tg::surfaceblend
