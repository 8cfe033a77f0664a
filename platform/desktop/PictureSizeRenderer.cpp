/*
 * Hands drawing calls on to the wrapped renderer, if there is one, and notes how large each
 * texture has been shown. drawQuad works out the whole picture's size from a quad's corners and
 * raises the maxima in pictures_; pictures sorts copies of those entries by waste, and writeTable
 * prints them. The entries are not reset here, so they add up over the renderer's life.
 */
#include "platform/desktop/PictureSizeRenderer.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace tg::desktop {

void PictureSizeRenderer::beginFrame() {
    if (inner_) inner_->beginFrame();
}

void PictureSizeRenderer::endFrame() {
    if (inner_) inner_->endFrame();
}

void PictureSizeRenderer::setBlendMode(BlendMode mode) {
    if (inner_) inner_->setBlendMode(mode);
}

void PictureSizeRenderer::keepNextFrame() {
    if (inner_) inner_->keepNextFrame();
}

bool PictureSizeRenderer::takeKeptFrame(Image& out) {
    return inner_ && inner_->takeKeptFrame(out);
}

void PictureSizeRenderer::drawQuad(const Texture* texture, const Quad& quad) {
    if (inner_) inner_->drawQuad(texture, quad);
    // A quad without a texture is still drawn above but has nothing to measure.
    if (!texture) return;
    // The quad maps texture coordinates onto the screen linearly: position = origin + J · uv.
    // Two edges from the lower-left corner give J; its columns are the screen vectors of one whole
    // picture's width and height, whatever the rotation, flip or part of the picture drawn.
    const QuadVertex& o = quad.v[0];
    // Example: the left half of a picture (uv 0.5 by 1) drawn 50 wide and 100 high gives det 0.5,
    // ux = 50 * 1 / 0.5 = 100 and vy = 100 * 0.5 / 0.5 = 100, so the whole picture shows at 100 x
    // 100.
    const Vec2 p1 = quad.v[1].position - o.position, p2 = quad.v[2].position - o.position;
    const Vec2 t1 = quad.v[1].uv - o.uv, t2 = quad.v[2].uv - o.uv;
    const double det = static_cast<double>(t1.x) * t2.y - static_cast<double>(t2.x) * t1.y;
    if (std::abs(det) < 1e-9) return; // nothing of the picture is shown
    // J = [p1 p2] · [t1 t2]⁻¹
    const double ux = (p1.x * t2.y - p2.x * t1.y) / det, uy = (p1.y * t2.y - p2.y * t1.y) / det;
    const double vx = (p2.x * t1.x - p1.x * t2.x) / det, vy = (p2.y * t1.x - p1.y * t2.x) / det;
    auto& picture = pictures_[{texture->getPath(), {texture->getPixelsWide(), texture->getPixelsHigh()}}];
    // The lookup has just made this entry if no quad is counted yet.
    if (picture.quads == 0) {
        picture.path = texture->getPath();
        picture.pixelsWide = texture->getPixelsWide();
        picture.pixelsHigh = texture->getPixelsHigh();
    }
    ++picture.quads;
    // The length of the column is the size whatever the rotation. Width and height keep separate
    // maxima, which may come from different quads.
    picture.shownWide = std::max(picture.shownWide, std::hypot(ux, uy));
    picture.shownHigh = std::max(picture.shownHigh, std::hypot(vx, vy));
}

// Takes one design unit to need one pixel. A 100 x 100 picture shown at 50.2 x 200 needs 51 x 100,
// since the height is capped at the pixels there are, and wastes 10000 - 5100 = 4900. The 1e-6
// keeps rounding noise such as 50.0000001 from costing a whole further pixel.
double PictureSizeRenderer::Picture::wastedPixels() const {
    const double wide = std::min<double>(pixelsWide, std::ceil(shownWide - 1e-6));
    const double high = std::min<double>(pixelsHigh, std::ceil(shownHigh - 1e-6));
    return static_cast<double>(pixelsWide) * pixelsHigh - wide * high;
}

std::vector<PictureSizeRenderer::Picture> PictureSizeRenderer::pictures() const {
    std::vector<Picture> out;
    out.reserve(pictures_.size());
    for (const auto& entry : pictures_)
        out.push_back(entry.second);
    // Pictures with equal waste stay in the map's order, by path and then size.
    std::stable_sort(out.begin(), out.end(),
                     [](const Picture& a, const Picture& b) { return a.wastedPixels() > b.wastedPixels(); });
    return out;
}

void PictureSizeRenderer::writeTable(std::ostream& out, const std::string& root) const {
    out << "# pixels wide x high, largest shown size (design units) and its share of the pixels in each\n"
           "# direction, the pixels beyond it, quads drawn, the picture; the most wasted first.\n"
           "# 0 x 0: only drawn at no size (a node scaled to 0, waiting for its animation)\n";
    // The closing slash makes the root assets match assets/a.png but not assets2/a.png.
    const std::string prefix = root.empty() || root.back() == '/' ? root : root + '/';
    double pixels = 0, wasted = 0;
    char line[160];
    for (const Picture& p : pictures()) {
        std::snprintf(line, sizeof line, "%5d x %-5d %8.1f x %-8.1f %4.0f%% %4.0f%% %9.0f %8llu  ",
                      p.pixelsWide, p.pixelsHigh, p.shownWide, p.shownHigh, 100 * p.shownWide / p.pixelsWide,
                      100 * p.shownHigh / p.pixelsHigh, p.wastedPixels(),
                      static_cast<unsigned long long>(p.quads));
        const bool under = !prefix.empty() && p.path.rfind(prefix, 0) == 0;
        // The path can be of any length, so it goes to the stream directly and not through the
        // fixed buffer.
        out << line << (under ? p.path.substr(prefix.size()) : p.path) << '\n';
        pixels += static_cast<double>(p.pixelsWide) * p.pixelsHigh;
        wasted += p.wastedPixels();
    }
    std::snprintf(line, sizeof line,
                  "# %zu pictures, %.1f MB of RGBA8 pixels, %.1f MB of them beyond the largest showing\n",
                  pictures_.size(), pixels * 4 / (1024 * 1024), wasted * 4 / (1024 * 1024));
    out << line;
}

} // namespace tg::desktop
