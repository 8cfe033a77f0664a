#pragma once
// Telling a rasteriser that runs on the CPU from a GPU by its name, for the hosts that pick how a
// window draws (the desktop's `--renderer auto`, the web page's WebGL).

#include <string>

namespace tg::host {

// Whether an OpenGL or WebGL renderer string (GL_RENDERER, WebGL's unmasked renderer) names a
// rasteriser that runs on the CPU (llvmpipe, softpipe, SwiftShader, ...): drawing through it is
// slower than the game's own.
bool isSoftwareRasteriser(const std::string& glRenderer);

} // namespace tg::host
