/*
 * Builds textures from copied pixels, from an adopted image or from a generated checker, and keeps
 * one device upload per back end beside the pixels. Both init overloads refuse sizes that are not
 * positive, so an initialised texture holds exactly width × height × 4 bytes.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

namespace tg {

Texture* Texture::createWithRGBA(const std::uint8_t* pixels, int w, int h, const std::string& path) {
    return makeAutoreleased<Texture>(pixels, w, h, path, false);
}

Texture* Texture::createWithImage(Image image, const std::string& path) {
    // image is this function's own by-value copy, passed as an lvalue so that init can move the
    // pixels out of it.
    return makeAutoreleased<Texture>(image, path);
}

Texture* Texture::createPlaceholder(const std::string& path) {
    // Big enough to be seen and tapped, loud enough to be noticed.
    constexpr int kSide = 64, kCell = 8;
    std::vector<std::uint8_t> pixels(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Cells alternate by the parity of their column plus row: (0, 0) is magenta, (8, 0)
            // gives 1 + 0 and is black, (8, 8) gives 2 and is magenta again.
            const bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
            std::uint8_t* p = &pixels[(y * kSide + x) * 4];
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    }
    return makeAutoreleased<Texture>(pixels.data(), kSide, kSide, path, true);
}

bool Texture::init(const std::uint8_t* pixels, int w, int h, const std::string& path, bool placeholder) {
    if (w <= 0 || h <= 0) return false;
    width_ = w;
    height_ = h;
    path_ = path;
    placeholder_ = placeholder;
    // Widened before multiplying: in 32-bit int, 32768 × 16384 × 4 would already overflow.
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    pixels_.resize(bytes);
    // Null pixels leave the zeros from resize, a fully transparent picture.
    if (pixels) std::memcpy(pixels_.data(), pixels, bytes);
    return true;
}

bool Texture::init(Image& image, const std::string& path) {
    const std::size_t bytes =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    // Checked before anything is moved, so a refused image keeps its pixels.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != bytes) return false;
    width_ = image.width;
    height_ = image.height;
    path_ = path;
    pixels_ = std::move(image.rgba);
    return true;
}

Texture::~Texture() = default;

Texture::Upload* Texture::getUpload(const void* owner) const {
    for (const Slot& slot : uploads_)
        if (slot.owner == owner) return slot.upload.get();
    return nullptr;
}

// Keeps at most one slot per owner. Replacing or dropping an upload destroys the old one, so
// pointers from an earlier getUpload become invalid.
void Texture::setUpload(const void* owner, std::unique_ptr<Upload> upload) const {
    auto it =
        std::find_if(uploads_.begin(), uploads_.end(), [owner](const Slot& s) { return s.owner == owner; });
    if (it != uploads_.end()) {
        if (upload)
            it->upload = std::move(upload);
        else
            uploads_.erase(it);
    } else if (upload) {
        uploads_.push_back({owner, std::move(upload)});
    }
}

} // namespace tg
