#pragma once
// A picture in memory: RGBA8 pixels (straight alpha, rows from the top) kept on the CPU side.
// Renderer back ends upload it on demand and keep their upload in the texture's slot, so an
// upload lives exactly as long as the texture.

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tg {

class Texture : public Ref {
public:
    // A copy of w × h RGBA8 pixels (rows from the top); path names where it came from.
    // Auto-released; nullptr when w or h is not positive.
    static Texture* createWithRGBA(const std::uint8_t* pixels, int w, int h, const std::string& path);
    // Takes image's pixels over without copying. Auto-released; nullptr when the image is empty.
    static Texture* createWithImage(Image image, const std::string& path);
    // The visible stand-in for a picture that could not be read (a magenta and black checker).
    // Auto-released.
    static Texture* createPlaceholder(const std::string& path);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // Design units: one pixel is one design unit.
    Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    const std::string& getPath() const { return path_; }
    bool isPlaceholder() const { return placeholder_; }
    // width × height × 4 bytes, rows from the top.
    const std::vector<std::uint8_t>& getPixels() const { return pixels_; }

    // A back end's copy of this texture on its device. The back end names itself by `owner`.
    class Upload {
    public:
        virtual ~Upload() = default;
    };
    // nullptr when owner has not uploaded this texture.
    Upload* getUpload(const void* owner) const;
    // Replaces owner's upload (nullptr drops it).
    void setUpload(const void* owner, std::unique_ptr<Upload> upload) const;

    bool init(const std::uint8_t* pixels, int w, int h, const std::string& path, bool placeholder);
    bool init(Image& image, const std::string& path);

protected:
    Texture() = default;
    ~Texture() override;
    template <class T, class... Args> friend T* makeAutoreleased(Args&&...);

private:
    int width_ = 0, height_ = 0;
    std::string path_;
    bool placeholder_ = false;
    std::vector<std::uint8_t> pixels_;
    struct Slot {
        const void* owner;
        std::unique_ptr<Upload> upload;
    };
    mutable std::vector<Slot> uploads_;
};

} // namespace tg
