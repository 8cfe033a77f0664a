/*
 * Puts three PNG libraries behind one signature, each asked for four bytes a pixel whatever the
 * file holds. On false, `pixels` is not a result: it may be untouched, or already resized by a
 * decode that then failed.
 */
#include "bench/BareDecoders.h"

#include <png.h>
#if TG_HAVE_SPNG
#include <spng.h>
#endif

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

#include <cstring>

namespace benchdecoders {

bool libpng(const std::vector<std::uint8_t>& file, std::vector<std::uint8_t>& pixels) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    // libpng refuses the read unless the struct is zeroed and carries this version.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return false;
    image.format = PNG_FORMAT_RGBA;
    pixels.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
}

bool stb(const std::vector<std::uint8_t>& file, std::vector<std::uint8_t>& pixels) {
    int w = 0, h = 0, n = 0;
    stbi_uc* p = stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &w, &h, &n, 4);
    if (!p) return false;
    // stb_image owns its buffer, so the pixels are copied before it is freed; widening first keeps
    // the product out of int.
    pixels.assign(p, p + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(p);
    return true;
}

#if TG_HAVE_SPNG
bool spng(const std::vector<std::uint8_t>& file, std::vector<std::uint8_t>& pixels) {
    spng_ctx* ctx = spng_ctx_new(0);
    if (!ctx) return false;
    std::size_t size = 0;
    // The chain stops at the first failure, sizes the buffer just before decoding, and reaches the
    // free either way.
    const bool ok =
        spng_set_png_buffer(ctx, file.data(), file.size()) == 0 &&
        spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size) == 0 &&
        (pixels.resize(size), spng_decode_image(ctx, pixels.data(), size, SPNG_FMT_RGBA8, 0) == 0);
    spng_ctx_free(ctx);
    return ok;
}
bool haveSpng() {
    return true;
}
#else
bool spng(const std::vector<std::uint8_t>&, std::vector<std::uint8_t>&) {
    return false;
}
bool haveSpng() {
    return false;
}
#endif

} // namespace benchdecoders
