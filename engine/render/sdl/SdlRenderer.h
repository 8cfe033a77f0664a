#pragma once
// The drawing back end on SDL2's renderer. Every quad becomes two triangles of one
// SDL_RenderGeometry batch, which runs on while the texture stays the same. Textures are
// uploaded from their CPU pixels the first time they are drawn, and again after the device lost
// them (SDL_RENDER_TARGETS_RESET / SDL_RENDER_DEVICE_RESET). The design area is stretched over
// the whole output, x and y independently.
//
// Two forms share all of the drawing code: a windowed one drawing through an SDL_Renderer that
// the host made, and a headless one drawing with the software renderer into its own surface.

#include "engine/render/Renderer.h"

#include <SDL.h>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace tg {

class SdlRenderer : public Renderer {
public:
    // Draws through renderer, which the host made and keeps (and destroys after this).
    explicit SdlRenderer(SDL_Renderer* renderer);
    // Software rendering into an own surface of width × height pixels; needs no display.
    // nullptr (with a log line) on failure.
    static std::unique_ptr<SdlRenderer> createHeadless(int width, int height);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame() override;
    void drawQuad(const Texture* texture, const Quad& quad) override;
    // Draws what is batched and shows the frame.
    void endFrame() override;
    void setBlendMode(BlendMode mode) override;
    void keepNextFrame() override { keepNext_ = true; }
    bool takeKeptFrame(Image& out) override;

    // The design area mapped onto the output (default: the director's design size).
    void setDesignSize(Size size) { designSize_ = size; }
    void setClearColor(Color4B color) { clear_ = color; }
    // Forgets every upload: each texture is uploaded again when next drawn.
    void invalidateTextures();

    SDL_Renderer* sdlRenderer() const { return renderer_; }
    // The headless form's surface (nullptr when windowed). Valid after endFrame.
    SDL_Surface* surface() const { return surface_; }
    // Output pixels.
    int outputWidth() const { return outW_; }
    int outputHeight() const { return outH_; }
    // SDL_RenderGeometry calls of the last frame, and texture uploads since creation.
    int batchesLastFrame() const { return batchesLast_; }
    long uploadCount() const { return uploads_; }

    struct Device;

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* owned);
    SDL_Texture* resolve(const Texture* texture);
    void flush();
    static int watchEvents(void* self, SDL_Event* event);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_ = nullptr; // owned, headless only
    std::shared_ptr<Device> device_;
    std::atomic<bool> lost_{false};
    std::optional<Size> designSize_;
    Color4B clear_{0, 0, 0, 255};
    int outW_ = 0, outH_ = 0;
    float sx_ = 1, sy_ = 1, designH_ = 640;

    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int batches_ = 0, batchesLast_ = 0;
    long uploads_ = 0;

    bool keepNext_ = false;
    std::optional<Image> kept_;
};

} // namespace tg
