#include "engine/render/sdl/SurfaceBlend.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

// The row kernels below are compiled twice on x86-64, for AVX2 and for the SSE2 every such
// processor has, and the loader picks one for the machine; elsewhere once (the web build's
// WebAssembly, once with its SIMD and once without, into two wasm files: engine/CMakeLists.txt). Each is a small loop of its own, so
// the compiler vectorises it the same way wherever it is called from.
#if defined(__x86_64__) && defined(__ELF__)
#define TG_ROW_KERNEL __attribute__((target_clones("avx2", "default")))
#else
#define TG_ROW_KERNEL
#endif

namespace tg::surfaceblend {

namespace {

using Uint = std::uint32_t;

// The row of the target's pixels at y.
Uint* row(const Target& t, int y) {
    return reinterpret_cast<Uint*>(static_cast<std::uint8_t*>(t.pixels) +
                                   static_cast<std::ptrdiff_t>(y) * t.pitch);
}

// A row is drawn in two passes: its source pixels are first staged in the target's byte order
// (alpha byte 255 for Normal, 0 for Additive, so that one rule serves all four bytes) with each
// pixel's alpha repeated in four bytes; then one byte-wise loop blends them on:
// Normal d = (s·a + d·(255 − a)) / 255, Additive d = min(255, d + s·a / 255), rounded. A clear
// source pixel leaves d as it was, an opaque one (Normal) replaces it.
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

// --- Row kernels: branch-free loops over a row, which vectorise.

// The OR and the AND of a staged row's texel alphas.
struct Alphas {
    Uint any, all;
};

// n RGBA texels (four bytes each, in memory order) multiplied by tint, truncated as SDL's own
// colour modulation does (white leaves them as they are), into colour and alpha.
TG_ROW_KERNEL Alphas stageRow(const std::uint8_t* __restrict texels, int n, SDL_Color tint, bool additive,
                              Uint* __restrict colour, Uint* __restrict alpha) {
    const Uint cr = tint.r, cg = tint.g, cb = tint.b, ca = tint.a;
    const Uint opaque = additive ? 0u : 0xFF000000u;
    // x / 255 for x up to 255 · 255 in shifts and adds, which vectorise where a division does not.
    const auto modulate = [](Uint v, Uint by) {
        const Uint x = v * by;
        return (x + 1 + (x >> 8)) >> 8;
    };
    Uint any = 0, all = 0xFF;
    if ((cr & cg & cb & ca) == 255) {
        // White: the texels as they are (the common case, and a third faster without multiplying).
        for (int i = 0; i < n; ++i) {
            Uint word;
            std::memcpy(&word, texels + static_cast<std::size_t>(i) * 4, 4);
            const Uint a = word >> 24;
            any |= a;
            all &= a;
            colour[i] = opaque | (word & 0xFF) << 16 | (word & 0xFF00) | (word >> 16 & 0xFF);
            alpha[i] = a | a << 8 | a << 16 | a << 24;
        }
        return {any, all};
    }
    for (int i = 0; i < n; ++i) {
        Uint word;
        std::memcpy(&word, texels + static_cast<std::size_t>(i) * 4, 4);
        const Uint a = word >> 24;
        any |= a;
        all &= a;
        const Uint r = modulate(word & 0xFF, cr), g = modulate(word >> 8 & 0xFF, cg),
                   b = modulate(word >> 16 & 0xFF, cb), m = modulate(a, ca);
        colour[i] = opaque | r << 16 | g << 8 | b;
        alpha[i] = m | m << 8 | m << 16 | m << 24;
    }
    return {any, all};
}

TG_ROW_KERNEL void blendNormal(std::uint8_t* __restrict d, const std::uint8_t* __restrict s,
                               const std::uint8_t* __restrict a, int bytes) {
    for (int j = 0; j < bytes; ++j) {
        const std::uint16_t x = static_cast<std::uint16_t>(s[j] * a[j] + d[j] * (255 - a[j]) + 128);
        d[j] = static_cast<std::uint8_t>((x + (x >> 8)) >> 8);
    }
}

TG_ROW_KERNEL void blendAdditive(std::uint8_t* __restrict d, const std::uint8_t* __restrict s,
                                 const std::uint8_t* __restrict a, int bytes) {
    for (int j = 0; j < bytes; ++j) {
        const std::uint16_t x = static_cast<std::uint16_t>(s[j] * a[j] + 128);
        const std::uint16_t added = static_cast<std::uint16_t>(d[j] + ((x + (x >> 8)) >> 8));
        d[j] = static_cast<std::uint8_t>(added > 255 ? 255 : added);
    }
}

// 16.16 fixed-point texel coordinates in 32 bits, for twice the lanes of 64: parallelogram keeps
// every one within kMaxTexelCoordinate of 0, so that the difference of two fits as well.
using Fixed = std::int32_t;
constexpr double kMaxTexelCoordinate = 16000;

// n texels of pic from the coordinates (fx, fy), stepping by (stepX, stepY) a pixel, each held to
// the picture, into out: the coordinates in lanes, the texels loaded one by one.
TG_ROW_KERNEL void fetchRow(const Picture& pic, Fixed fx, Fixed fy, Fixed stepX, Fixed stepY, int n,
                            Uint* __restrict out) {
    const Fixed maxX = pic.width - 1, maxY = pic.height - 1, width = pic.width;
    const std::uint8_t* __restrict rgba = pic.rgba;
    for (int i = 0; i < n; ++i) {
        const Fixed x = std::min(std::max((fx + i * stepX) >> 16, 0), maxX);
        const Fixed y = std::min(std::max((fy + i * stepY) >> 16, 0), maxY);
        std::memcpy(out + i, rgba + static_cast<std::size_t>(y * width + x) * 4, 4);
    }
}

// Reads the picture's texels in columns [u0, u1] of rows [v0, v1], a byte in each cache line, in
// memory order. A turned picture's texels are read across the picture's rows, an order the
// processor's prefetching does not follow: out of the caches (a window's frames are paced, and
// the caches are others' while the thread sleeps) each fetch then waits on memory. Read in order
// first, they stream in at a fraction of that, and cost little when they are in the caches already.
void warmRows(const Picture& pic, int u0, int u1, int v0, int v1) {
    std::uint8_t any = 0;
    for (int v = v0; v <= v1; ++v) {
        const std::uint8_t* r =
            pic.rgba + static_cast<std::size_t>(v) * static_cast<std::size_t>(pic.width) * 4;
        for (int u = u0 * 4; u <= u1 * 4 + 3; u += 64)
            any |= r[u];
    }
    // Kept somewhere, so that the reads are made.
    static std::atomic<std::uint8_t> sink;
    sink.store(any, std::memory_order_relaxed);
}

// --- Rows

// A staged row of n pixels onto d: nothing when every texel is clear, a plain copy when every one
// is opaque at full opacity (Normal), else the blend.
void finishRow(Uint* d, const RowBuffers& b, int n, Alphas alphas, const SDL_Color& tint, bool additive) {
    if (!alphas.any) return;
    if (!additive && alphas.all == 0xFF && tint.a == 255) {
        std::memcpy(d, b.colour.data(), static_cast<std::size_t>(n) * 4);
        return;
    }
    auto* bytes = reinterpret_cast<std::uint8_t*>(d);
    const auto* s = reinterpret_cast<const std::uint8_t*>(b.colour.data());
    const auto* a = reinterpret_cast<const std::uint8_t*>(b.alpha.data());
    if (additive)
        blendAdditive(bytes, s, a, n * 4);
    else
        blendNormal(bytes, s, a, n * 4);
}

// One row's staging for n texels.
Alphas stage(const std::uint8_t* texels, int n, const SDL_Color& tint, bool additive, RowBuffers& b) {
    return stageRow(texels, n, tint, additive, b.colour.data(), b.alpha.data());
}

bool clip(const Target& t, SDL_Rect& r) {
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.w, t.width), y1 = std::min(r.y + r.h, t.height);
    r = {x0, y0, x1 - x0, y1 - y0};
    return r.w > 0 && r.h > 0;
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

} // namespace

TG_ROW_KERNEL void swapRedBlue(const std::uint32_t* __restrict from, std::uint32_t* __restrict to, int n) {
    for (int i = 0; i < n; ++i) {
        const Uint p = from[i];
        to[i] = (p & 0xFF00FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
    }
}

void fill(const Target& target, SDL_Rect rect, SDL_Color colour, bool additive) {
    if (!clip(target, rect)) return;
    if (!additive && colour.a == 255) {
        const Uint argb = 0xFF000000u | Uint{colour.r} << 16 | Uint{colour.g} << 8 | colour.b;
        for (int y = rect.y; y < rect.y + rect.h; ++y)
            std::fill_n(row(target, y) + rect.x, rect.w, argb);
        return;
    }
    if (colour.a == 0) return;
    // One row staged, blended onto every row.
    RowBuffers& b = buffers();
    b.fit(rect.w);
    const Uint word = Uint{colour.a} << 24 | Uint{colour.b} << 16 | Uint{colour.g} << 8 | colour.r;
    std::fill_n(b.texels.begin(), rect.w, word);
    stage(reinterpret_cast<const std::uint8_t*>(b.texels.data()), rect.w, {255, 255, 255, 255}, additive, b);
    for (int y = rect.y; y < rect.y + rect.h; ++y)
        finishRow(row(target, y) + rect.x, b, rect.w, {colour.a, 0}, colour, additive);
}

void copy(const Target& target, const Picture& pic, int srcX, int srcY, int srcRows, SDL_Rect dst, float top,
          float height, SDL_Color tint, bool additive) {
    if (srcX < 0 || srcY < 0 || srcRows <= 0 || srcX + dst.w > pic.width || srcY + srcRows > pic.height ||
        tint.a == 0 || dst.h <= 0 || !(height > 0))
        return;
    SDL_Rect visible = dst;
    if (!clip(target, visible)) return;
    const int dx = srcX - dst.x;
    RowBuffers& b = buffers();
    b.fit(visible.w);
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
        // The texel row under the pixel row's centre (kept inside for a centre on the edge).
        const auto under = static_cast<int>(
            std::floor((y + 0.5 - static_cast<double>(top)) * srcRows / static_cast<double>(height)));
        const int texelRow = srcY + std::clamp(under, 0, srcRows - 1);
        const std::uint8_t* src =
            pic.rgba + (static_cast<std::size_t>(texelRow) * static_cast<std::size_t>(pic.width) +
                        static_cast<std::size_t>(visible.x + dx)) *
                           4;
        const Alphas alphas = stage(src, visible.w, tint, additive, b);
        finishRow(row(target, y) + visible.x, b, visible.w, alphas, tint, additive);
    }
}

bool parallelogram(const Target& target, const Picture& pic, const Corner& o, const Corner& alongS,
                   const Corner& alongT, SDL_Color tint, bool additive) {
    const double e1x = alongS.x - o.x, e1y = alongS.y - o.y;
    const double e2x = alongT.x - o.x, e2y = alongT.y - o.y;
    const double det = e1x * e2y - e1y * e2x;
    if (std::abs(det) < 1e-9) return false;
    const double du1 = alongS.u - o.u, dv1 = alongS.v - o.v;
    const double du2 = alongT.u - o.u, dv2 = alongT.v - o.v;
    // Every texel coordinate of a row lies between the corners' (give or take the rounding), so
    // within kMaxTexelCoordinate of the first texel they fit the fixed point of fetchRow. Beyond (a
    // picture wider than the decoder makes, or coordinates far outside 0..1) the caller draws it
    // some other way.
    const auto fits = [&](double u, double v) {
        return std::abs(u * (pic.width - 1)) < kMaxTexelCoordinate &&
               std::abs(v * (pic.height - 1)) < kMaxTexelCoordinate;
    };
    if (!fits(o.u, o.v) || !fits(alongS.u, alongS.v) || !fits(alongT.u, alongT.v) ||
        !fits(alongS.u + du2, alongS.v + dv2))
        return false;
    if (tint.a == 0) return true;
    const float ys[4] = {o.y, alongS.y, alongT.y, static_cast<float>(alongS.y + e2y)};
    const float top = *std::min_element(ys, ys + 4), bottom = *std::max_element(ys, ys + 4);
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int y1 = std::min(target.height, static_cast<int>(std::ceil(bottom)) + 1);

    // s and t along the two edges for a point p: p - o = s e1 + t e2.
    const double dsdx = e2y / det, dtdx = -e1y / det;
    // Texel coordinates per unit of s and t. Texture coordinates 0..1 span the first to the last
    // texel's centre, as SDL's triangles sample them, so that both pick the same texels.
    const double w = pic.width - 1, h = pic.height - 1;
    const double uS = du1 * w, uT = du2 * w, vS = dv1 * h, vT = dv2 * h;
    const double dTxdx = uS * dsdx + uT * dtdx, dTydx = vS * dsdx + vT * dtdx;
    const auto stepX = static_cast<Fixed>(std::lround(dTxdx * 65536));
    const auto stepY = static_cast<Fixed>(std::lround(dTydx * 65536));
    {
        // The texels the corners span.
        const double us[4] = {o.u, alongS.u, alongT.u, alongS.u + du2};
        const double vs[4] = {o.v, alongS.v, alongT.v, alongS.v + dv2};
        const auto texel = [](double c, int last) { return std::clamp(static_cast<int>(c), 0, last); };
        const int u0 = texel(std::floor(*std::min_element(us, us + 4) * w), pic.width - 1);
        const int u1 = texel(std::ceil(*std::max_element(us, us + 4) * w), pic.width - 1);
        const int v0 = texel(std::floor(*std::min_element(vs, vs + 4) * h), pic.height - 1);
        const int v1 = texel(std::ceil(*std::max_element(vs, vs + 4) * h), pic.height - 1);
        warmRows(pic, u0, u1, v0, v1);
    }
    RowBuffers& b = buffers();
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
        const int n = xb - xa;
        b.fit(n);
        fetchRow(pic, static_cast<Fixed>(std::lround(tx * 65536)),
                 static_cast<Fixed>(std::lround(ty * 65536)), stepX, stepY, n, b.texels.data());
        const Alphas alphas =
            stage(reinterpret_cast<const std::uint8_t*>(b.texels.data()), n, tint, additive, b);
        finishRow(row(target, y) + xa, b, n, alphas, tint, additive);
    }
    return true;
}

} // namespace tg::surfaceblend
