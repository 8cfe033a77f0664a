#pragma once
// Pixels in memory: RGBA8, straight alpha, rows from the top.

#include <cstdint>
#include <vector>

namespace tg {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba; // width × height × 4
};

} // namespace tg
