// libFuzzer target for picture files: the PNG decoder the texture cache reads every picture with.
// A picture that decodes has the size it claims; one that does not says why.
// The mutator puts each chunk's CRC right after libFuzzer's change (most of the time), so that
// mutated files get past the chunk check to the decoder instead of stopping at a CRC error.
// How to build and run it: docs/reliability.md.
#include "engine/render/Png.h"
#include "tests/engine/PngChunks.h"

#include <cstdint>
#include <string>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    // One in eight keeps its CRCs as mutated: the check's own refusals stay covered.
    if (seed % 8 != 0) tg::pngchunks::fixCrcs(data, size);
    return size;
}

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
