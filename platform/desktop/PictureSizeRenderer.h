#pragma once
// A renderer that measures on the way through: every call goes on to the renderer it wraps, and
// for every picture drawn it keeps the largest size on screen (design units) at which any quad
// showed the whole picture. A picture with more pixels than it is ever shown at is memory wasted.

#include "engine/render/Renderer.h"

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace tg::desktop {

class PictureSizeRenderer : public Renderer {
public:
    // inner is not owned and must outlive this renderer; nullptr only measures.
    explicit PictureSizeRenderer(Renderer* inner) : inner_(inner) {}

    void beginFrame() override;
    void drawQuad(const Texture* texture, const Quad& quad) override;
    void endFrame() override;
    void setBlendMode(BlendMode mode) override;
    void keepNextFrame() override;
    bool takeKeptFrame(Image& out) override;

    // One picture: its pixels and the largest width and height (design units) it was shown at;
    // a quad drawing part of it (a uv span below 1) counts as the whole picture at that scale.
    struct Picture {
        std::string path;
        int pixelsWide = 0, pixelsHigh = 0;
        double shownWide = 0, shownHigh = 0;
        std::uint64_t quads = 0;
        // Pixels beyond what the largest showing needs (0 when it is shown at full size or larger).
        double wastedPixels() const;
    };
    // Every picture drawn so far, the most wasted pixels first.
    std::vector<Picture> pictures() const;
    // The table: a header, one line a picture (the most wasted first), a total. Paths under root
    // are written relative to it.
    void writeTable(std::ostream& out, const std::string& root = {}) const;

private:
    Renderer* inner_;
    // Keyed by path and pixel size: the same file loaded twice is one picture.
    std::map<std::pair<std::string, std::pair<int, int>>, Picture> pictures_;
};

} // namespace tg::desktop
