#pragma once
// The PNG decoders the game could use, each called bare (no guards, no cache), for the benchmarks
// that put the game's loading beside them: libpng's simplified API, stb_image (the one the game
// uses), and libspng where it is installed. Each decodes one file's bytes to RGBA8 pixels, which
// it keeps in `pixels`; false when the library refuses the file.

#include <cstdint>
#include <vector>

namespace benchdecoders {

bool libpng(const std::vector<std::uint8_t>& file, std::vector<std::uint8_t>& pixels);
bool stb(const std::vector<std::uint8_t>& file, std::vector<std::uint8_t>& pixels);
// False on every file without libspng.
bool spng(const std::vector<std::uint8_t>& file, std::vector<std::uint8_t>& pixels);
bool haveSpng();

} // namespace benchdecoders
