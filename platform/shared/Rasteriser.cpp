/*
 * Looks for the names of known CPU renderers anywhere in the lowercased renderer string, so "Mesa
 * LLVMpipe" matches "llvmpipe", while an empty or unlisted name answers false.
 */
#include "platform/shared/Rasteriser.h"

#include <algorithm>
#include <cctype>

namespace tg::host {

bool isSoftwareRasteriser(const std::string& glRenderer) {
    std::string name = glRenderer;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* software : {"llvmpipe", "softpipe", "swiftshader", "software rasterizer", "swrast",
                                 "gdi generic", "microsoft basic render"})
        if (name.find(software) != std::string::npos) return true;
    return false;
}

} // namespace tg::host
