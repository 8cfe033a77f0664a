// libFuzzer target for picture files: the PNG decoder the texture cache reads every picture with.
// A picture that decodes has the size it claims; one that does not says why.
// How to build and run it: docs/reliability.md.
#include "engine/render/Png.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tg::Image image;
    std::string error;
    if (tg::decodePng(data, size, image, error)) {
        if (image.width <= 0 || image.height <= 0 ||
            image.rgba.size() !=
                static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
            __builtin_trap();
    } else if (error.empty() || !image.rgba.empty()) {
        __builtin_trap();
    }
    return 0;
}
