/*
 * Checks with a table of GL renderer strings that drawing on the processor is told from drawing on
 * a graphics card.
 */
#include "platform/desktop/SdlView.h"

#include <gtest/gtest.h>

namespace tg::desktop {
namespace {

TEST(SdlView, SoftwareRasterisersAreToldFromGpusByTheirGlRendererString) {
    // Single words do not decide it: "LLVM" stands in the llvmpipe string and in the AMD one, and
    // "Mesa" in both swrast and Intel, with opposite answers.
    const struct {
        const char* glRenderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Google SwiftShader", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"GDI Generic", true},
        {"Microsoft Basic Render Driver", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl", false},
        {"", false}, // no GL context: SDL's own judgement stands
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}

} // namespace
} // namespace tg::desktop
