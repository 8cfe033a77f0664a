#pragma once
// The desktop's drawing view: an SDL window with its SDL renderer. The window's drawable size
// in pixels is the view's frame size; the design area is stretched onto it.

#include "engine/scene/View.h"
#include "platform/desktop/CommandLine.h"
#include "platform/shared/Rasteriser.h"

#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace tg::desktop {

class SdlView : public View {
public:
    static constexpr int kDefaultWidth = 960, kDefaultHeight = 640;
    // Below this the game's words and buttons are too small to use.
    static constexpr int kMinimumWidth = 480, kMinimumHeight = 320;
    static constexpr const char* kTitle = "Twirl Gala";

    // Opens a resizable window of width × height pixels, hidden until the host shows it, with an
    // accelerated renderer unless the game is to draw the frames itself (drawsInSoftware).
    // Auto-released; nullptr when no window opens (the reason is logged).
    static SdlView* create(const std::string& name, RendererChoice choice = RendererChoice::Auto,
                           int width = kDefaultWidth, int height = kDefaultHeight);

    // With RendererChoice::Auto the renderer is chosen by what SDL's accelerated one would draw
    // with, asked in a child process so that a GL driver loaded only to be asked (Mesa's llvmpipe:
    // 31 threads, about 60 MB) does not stay in the game's. The program run as that child: the
    // game itself (main sets it), started with kProbeVariable set, which calls probeMain. Unset,
    // the question is asked in this process.
    static constexpr const char* kProbeVariable = "TWIRLGALA_PROBE_RENDERER";
    static void setProbeProgram(const std::string& path);
    // The child's whole run: answers on stdout; the exit code.
    static int probeMain();

    SDL_Window* window() const { return window_; }
    // nullptr when drawsInSoftware.
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    // Whether the game's own software drawing makes the frames, shown through the window's
    // surface: chosen so, no accelerated renderer, or one that rasterises in software.
    bool drawsInSoftware() const { return drawsInSoftware_; }

    bool isOpen() const override { return window_ != nullptr; }
    void close() override;

    void toggleFullscreen() override;
    bool isFullscreen() const override;
    // Takes the renderer's output size in pixels as the frame size (after a resize or a toggle).
    void syncFrameSize();
    // A point in window coordinates (SDL's mouse units) in frame pixels: they differ on
    // high-density screens.
    Vec2 windowToFrame(float x, float y) const;

protected:
    SdlView() = default;
    ~SdlView() override;
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);
    bool init(const std::string& name, RendererChoice choice, int width, int height);

private:
    static std::string probeAccelerated(std::string& why);
    static bool probeInChild(std::string& found, std::string& why);
    void createRenderer(RendererChoice choice);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool drawsInSoftware_ = false;
    int windowedW_ = 0, windowedH_ = 0, windowedX_ = 0, windowedY_ = 0; // before full screen
};

// The hosts' shared judgement of a GL_RENDERER string (platform/shared/Rasteriser.h).
using host::isSoftwareRasteriser;

} // namespace tg::desktop
