#pragma once
// The drawing back end on SDL2's renderer. The quads of a frame are kept until endFrame and
// drawn from the last one that hides the whole output (a Normal, fully opaque picture or colour
// over every pixel): nothing drawn before it could show. Each quad then becomes
//   - a filled rectangle when it is an unrotated rectangle of one colour (untextured, or a
//     picture whose texels are all one colour); over the whole output, a copy from a picture of
//     that colour,
//   - a turned picture of one colour over more than 32 × 32 pixels: its triangles drawn
//     unblended into a cleared scratch target from a copy of its texels with the colour
//     multiplied in, then that rectangle of the target blended onto the output (SDL's software
//     triangles are far slower blended),
//   - otherwise two triangles of an SDL_RenderGeometry batch, which runs on while the texture
//     and blending stay the same; a fully opaque picture at full opacity is copied unblended.
// On our own surface (ARGB8888, SDL's software renderer: headless and presenting) the blending is
// ours: SDL blends at 20-30 instructions a pixel, so fills and veils, upright pictures unscaled or
// squeezed, and turned, shrunk or mirrored ones of one colour are drawn by our loops
// (SurfaceBlend.h) straight into the pixels, after SDL's queued work, replacing the scratch target
// there. Grown upright pictures (which SDL filters), unscaled opaque copies, quads coloured per
// corner and tiny turned ones stay with SDL.
// Textures are uploaded in the renderer's own pixel format the first time they are drawn, and
// again after the device lost them (SDL_RENDER_TARGETS_RESET / SDL_RENDER_DEVICE_RESET). The
// design area is stretched over the whole output, x and y independently, unless the director's
// view keeps its shape (ResolutionPolicy::ShowAll): then it is scaled alike in both and centred,
// the bands beside it cleared, as the view's viewport says.
//
// Three forms share all of the drawing code: a windowed one drawing through an SDL_Renderer that
// the host made, a headless one drawing with the software renderer into its own surface, and a
// presenting one drawing as headless and showing each frame in a window (WindowPresenter), where
// no GPU draws faster than our own blending. The presenting form draws straight into the window's
// surface where its pixels are laid out as ARGB8888's (X11's 24-bit visuals): no copy of the frame,
// and no second frame's worth of memory for the caches to hold; else into a surface of its own.

#include "engine/render/Renderer.h"

#include <SDL.h>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace tg {

class WindowPresenter;

class SdlRenderer : public Renderer {
public:
    // Draws through renderer, which the host made and keeps (and destroys after this).
    explicit SdlRenderer(SDL_Renderer* renderer);
    // Software rendering into an own surface of width × height pixels; needs no display.
    // nullptr (with a log line) on failure.
    static std::unique_ptr<SdlRenderer> createHeadless(int width, int height);
    // Draws as headless into the window's surface or a surface of the window's size (made again
    // when that changes) and shows each frame in window, which has no SDL_Renderer and outlives
    // this; inBackground: see WindowPresenter. nullptr (with a log line) on failure.
    static std::unique_ptr<SdlRenderer> createPresenting(SDL_Window* window, bool inBackground);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame() override;
    // Kept until endFrame: texture must live until then.
    void drawQuad(const Texture* texture, const Quad& quad) override;
    // Draws the frame's quads and shows the frame.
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
    // The headless and presenting forms' surface (nullptr when drawing through the window's
    // renderer). Valid after endFrame.
    SDL_Surface* surface() const { return surface_; }
    // Output pixels.
    int outputWidth() const { return outW_; }
    int outputHeight() const { return outH_; }
    // Of the last frame: SDL_RenderGeometry calls, filled rectangles, and quads not drawn because
    // a later one hid the whole output.
    int batchesLastFrame() const { return batchesLast_; }
    int fillsLastFrame() const { return fillsLast_; }
    int hiddenLastFrame() const { return hiddenLast_; }
    // Of the last frame: turned pictures drawn through the scratch target.
    int stagedLastFrame() const { return stagedLast_; }
    // Of the last frame: quads blended by our own loops straight into the surface.
    int ownLastFrame() const { return ownLast_; }
    // Texture uploads since creation.
    long uploadCount() const { return uploads_; }
    // Off: every quad of every frame drawn as triangles, blended, none skipped (the reference the
    // shortcuts are measured against). On by default.
    void setShortcuts(bool on) { shortcuts_ = on; }
    // Off: a frame's quads are taken (and their pictures uploaded) but its pixels are painted only
    // when keepNextFrame asked for it; the rest leave the output as it was. For runs no one
    // watches (checked by their log or their sound). On by default.
    void setPaintsEveryFrame(bool on) { paintsEveryFrame_ = on; }
    bool paintsEveryFrame() const { return paintsEveryFrame_; }
    // Off: with the shortcuts on, a software surface is still drawn only through SDL, as a
    // window's accelerated renderer is (for comparing the two). On by default.
    void setSurfaceBlending(bool on) { surfaceBlending_ = on; }

    struct Device;
    struct Upload;

private:
    // A quad of the frame in output pixels, with what its texture is known to hold.
    struct Pending {
        const Texture* source; // nullptr: untextured
        Upload* upload;
        SDL_Texture* texture;
        SDL_Vertex v[4]; // lower-left, lower-right, upper-left, upper-right
        bool additive;
        bool opaque;  // every texel fully opaque (always for untextured)
        bool uniform; // every texel is `texel` (always for untextured: white)
        SDL_Color texel;
    };

    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* owned);
    bool fitSurface(int width, int height, SDL_Surface* over = nullptr);
    void fitWindow();
    void present();
    Upload* resolve(const Texture* texture);
    bool hidesOutput(const Pending& p) const;
    void drawPending();
    void draw(const Pending& p);
    bool drawTurned(const Pending& p);
    bool drawOwn(const Pending& p);
    SDL_Texture* tinted(const Pending& p);
    bool copyFlat(SDL_Color colour, SDL_BlendMode blend);
    void flush();
    static int watchEvents(void* self, SDL_Event* event);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_ = nullptr;             // owned (its pixels may be the window's), not windowed
    std::unique_ptr<WindowPresenter> presenter_; // presenting only
    std::shared_ptr<Device> device_;
    std::atomic<bool> lost_{false};
    std::optional<Size> designSize_;
    Color4B clear_{0, 0, 0, 255};
    int outW_ = 0, outH_ = 0;
    float sx_ = 1, sy_ = 1, designH_ = 640;
    float ox_ = 0, oy_ = 0; // pixels of the band left of and above the picture (its shape kept)

    bool shortcuts_ = true;
    bool paintsEveryFrame_ = true;
    BlendMode blend_ = BlendMode::Normal;
    std::vector<Pending> pending_;
    std::size_t hidingIndex_ = 0; // the last pending quad that hides the output, else 0
    bool cleared_ = false;        // this frame's output cleared (or wholly hidden)

    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int batches_ = 0, batchesLast_ = 0, fills_ = 0, fillsLast_ = 0, hidden_ = 0, hiddenLast_ = 0;
    int staged_ = 0, stagedLast_ = 0, own_ = 0, ownLast_ = 0;
    bool canTarget_ = false;
    bool software_ = false; // SDL's software renderer
    bool surfaceBlending_ = true;
    // An ARGB8888 texture of the output's size, made again when the output's size changes.
    struct OutputTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool fresh = false; // made since its pixels were last set
        SDL_Texture* get(SDL_Renderer* renderer, int access, int w, int h);
        void drop();
    };
    OutputTexture scratch_; // target for turned pictures
    OutputTexture flat_;    // one colour over the whole output
    SDL_Color flatColour_{};
    std::vector<Uint32> tintBuffer_;
    Uint32 nativeFormat_ = SDL_PIXELFORMAT_RGBA32;
    long uploads_ = 0;

    bool keepNext_ = false;
    std::optional<Image> kept_;
};

} // namespace tg
