#include "engine/render/sdl/SdlRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/SurfaceBlend.h"
#include "engine/render/sdl/WindowPresenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <unordered_set>

namespace tg {

using SdlUpload = SdlRenderer::Upload;

// What the uploads of one renderer share: they must not touch the SDL renderer once it is gone.
struct SdlRenderer::Device {
    SDL_Renderer* renderer = nullptr;
    bool alive = true;
    std::unordered_set<SdlUpload*> uploads;
};

struct SdlRenderer::Upload : Texture::Upload {
    explicit Upload(std::shared_ptr<SdlRenderer::Device> d) : device(std::move(d)) {
        device->uploads.insert(this);
    }
    ~Upload() override {
        if (device->alive) drop();
        device->uploads.erase(this);
    }
    void drop() {
        if (texture) SDL_DestroyTexture(texture);
        if (tinted) SDL_DestroyTexture(tinted);
        texture = tinted = nullptr;
    }
    std::shared_ptr<SdlRenderer::Device> device;
    SDL_Texture* texture = nullptr;
    bool failed = false;  // the device refused it: not retried every frame
    bool opaque = false;  // every texel's alpha is 255
    bool uniform = false; // every texel is `texel`
    SDL_Color texel{};
    SDL_Texture* tinted = nullptr; // ARGB8888 copy, multiplied by `tint`
    SDL_Color tint{};
};

namespace {

// Whether every texel is opaque, and whether all are one colour: read once, at upload.
void survey(const Texture& texture, SdlUpload& upload) {
    const std::vector<std::uint8_t>& rgba = texture.getPixels();
    const std::uint8_t* first = rgba.data();
    bool opaque = true, uniform = true;
    for (std::size_t i = 0; i + 3 < rgba.size() && (opaque || uniform); i += 4) {
        opaque = opaque && rgba[i + 3] == 255;
        uniform = uniform && std::memcmp(&rgba[i], first, 4) == 0;
    }
    upload.opaque = opaque;
    upload.uniform = uniform && !rgba.empty();
    if (!rgba.empty()) upload.texel = {first[0], first[1], first[2], first[3]};
}

bool sameColour(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// a × b / 255, rounded.
Uint8 modulate(Uint8 a, Uint8 b) {
    return static_cast<Uint8>((a * b + 127) / 255);
}

// An unrotated, unskewed rectangle in output pixels (lower-left, lower-right, upper-left,
// upper-right); mirrored ones count.
bool axisAligned(const SDL_Vertex (&v)[4]) {
    return v[0].position.y == v[1].position.y && v[2].position.y == v[3].position.y &&
           v[0].position.x == v[2].position.x && v[1].position.x == v[3].position.x;
}

bool oneColour(const SDL_Vertex (&v)[4]) {
    return sameColour(v[0].color, v[1].color) && sameColour(v[0].color, v[2].color) &&
           sameColour(v[0].color, v[3].color);
}

SDL_FRect bounds(const SDL_Vertex (&v)[4]) {
    const float x0 = std::min(v[0].position.x, v[1].position.x),
                x1 = std::max(v[0].position.x, v[1].position.x);
    const float y0 = std::min(v[0].position.y, v[2].position.y),
                y1 = std::max(v[0].position.y, v[2].position.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The pixel boundary a GPU fills an edge up to: the pixels whose centres the quad covers.
float pixelEdge(float e) {
    return std::ceil(e - 0.5f);
}

// The pixels of an upright rectangle, edge by edge. (SDL's software renderer truncates a corner
// and a size each to whole pixels: a picture from y 562.5, 237.5 high, would stop a row short of
// the 800 it reaches, and what lies behind would show through that row.)
SDL_Rect pixelRect(const SDL_FRect& r) {
    const int x0 = static_cast<int>(pixelEdge(r.x)), y0 = static_cast<int>(pixelEdge(r.y));
    return {x0, y0, static_cast<int>(pixelEdge(r.x + r.w)) - x0, static_cast<int>(pixelEdge(r.y + r.h)) - y0};
}

// The 32-bit format with alpha the renderer takes first (ARGB8888 for SDL's software and GL
// renderers), else RGBA32.
Uint32 nativeFormatOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return SDL_PIXELFORMAT_RGBA32;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        const Uint32 f = info.texture_formats[i];
        if (SDL_BITSPERPIXEL(f) == 32 && SDL_ISPIXELFORMAT_ALPHA(f) && !SDL_ISPIXELFORMAT_FOURCC(f)) return f;
    }
    return SDL_PIXELFORMAT_RGBA32;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : SdlRenderer(renderer, nullptr) {}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* owned)
    : renderer_(renderer), surface_(owned), device_(std::make_shared<Device>()) {
    device_->renderer = renderer;
    SDL_RendererInfo info;
    canTarget_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    nativeFormat_ = nativeFormatOf(renderer);
    SDL_AddEventWatch(&SdlRenderer::watchEvents, this);
}

namespace {

// An ARGB8888 surface of width × height pixels, over the pixels of `over` if given (of that size),
// with SDL's software renderer drawing into it.
bool makeSurfaceRenderer(int width, int height, SDL_Surface* over, SDL_Surface*& surface,
                         SDL_Renderer*& renderer) {
    surface = over ? SDL_CreateRGBSurfaceWithFormatFrom(over->pixels, width, height, 32, over->pitch,
                                                        SDL_PIXELFORMAT_ARGB8888)
                   : SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        TG_LOG_ERROR("drawing surface %dx%d: %s", width, height, SDL_GetError());
        return false;
    }
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        TG_LOG_ERROR("software renderer: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        surface = nullptr;
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createHeadless(int width, int height) {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (!makeSurfaceRenderer(width, height, nullptr, surface, renderer)) return nullptr;
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createPresenting(SDL_Window* window, bool inBackground) {
    auto presenter = std::make_unique<WindowPresenter>(window, inBackground);
    int w = 0, h = 0;
    presenter->outputSize(w, h);
    std::unique_ptr<SdlRenderer> drawing = createHeadless(std::max(w, 1), std::max(h, 1));
    if (!drawing) return drawing;
    drawing->presenter_ = std::move(presenter);
    drawing->fitWindow();
    return drawing;
}

void SdlRenderer::fitWindow() {
    SDL_Surface* shown = presenter_->surface();
    // Over the window's pixels where they are laid out as ours (else, or should that fail, a
    // surface of our own: the pixels of a window surface made anew are gone).
    if (shown && WindowPresenter::takesFramesInPlace(shown) && fitSurface(shown->w, shown->h, shown)) return;
    int w = 0, h = 0;
    presenter_->outputSize(w, h);
    fitSurface(w, h);
}

bool SdlRenderer::fitSurface(int width, int height, SDL_Surface* over) {
    if (width <= 0 || height <= 0) return true;
    if (surface_->w == width && surface_->h == height &&
        (over ? surface_->pixels == over->pixels && surface_->pitch == over->pitch
              : (surface_->flags & SDL_PREALLOC) == 0))
        return true;
    // A software renderer draws into one surface for good: a new size (or window surface) takes
    // a new renderer, and its pictures are uploaded again.
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (!makeSurfaceRenderer(width, height, over, surface, renderer)) return false;
    for (SdlUpload* upload : device_->uploads) {
        upload->drop();
        upload->failed = false;
    }
    scratch_.drop();
    flat_.drop();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    renderer_ = device_->renderer = renderer;
    nativeFormat_ = nativeFormatOf(renderer);
    surface_ = surface;
    return true;
}

SdlRenderer::~SdlRenderer() {
    SDL_DelEventWatch(&SdlRenderer::watchEvents, this);
    for (SdlUpload* upload : device_->uploads)
        upload->drop();
    scratch_.drop();
    flat_.drop();
    presenter_.reset(); // waits for the last frame's update
    device_->alive = false;
    if (surface_) {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
}

int SdlRenderer::watchEvents(void* self, SDL_Event* event) {
    // May run on whichever thread pushed the event: only raise a flag for the next frame.
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET)
        static_cast<SdlRenderer*>(self)->lost_ = true;
    return 0;
}

void SdlRenderer::invalidateTextures() {
    drawPending(); // the pending quads name the textures about to go
    for (SdlUpload* upload : device_->uploads) {
        upload->drop();
        upload->failed = false;
    }
    scratch_.drop();
    flat_.drop();
}

SDL_Texture* SdlRenderer::OutputTexture::get(SDL_Renderer* renderer, int access, int w, int h) {
    if (texture && (width != w || height != h)) drop();
    if (!texture) {
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, w, h);
        if (!texture) return nullptr;
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        width = w, height = h;
        fresh = true;
    }
    return texture;
}

void SdlRenderer::OutputTexture::drop() {
    if (texture) SDL_DestroyTexture(texture);
    texture = nullptr;
}

void SdlRenderer::beginFrame() {
    if (presenter_) fitWindow(); // first: the window's surface is not to be drawn in before
    if (lost_.exchange(false)) invalidateTextures();
    if (SDL_GetRendererOutputSize(renderer_, &outW_, &outH_) != 0) outW_ = outH_ = 0;
    const Size design = designSize_ ? *designSize_ : Director::instance().getVisibleSize();
    sx_ = design.width > 0 ? static_cast<float>(outW_) / design.width : 1;
    sy_ = design.height > 0 ? static_cast<float>(outH_) / design.height : 1;
    designH_ = design.height;
    ox_ = oy_ = 0;
    // A view that keeps the picture's shape: one scale, centred, the bands beside it cleared.
    const View* view = Director::instance().getView();
    if (!designSize_ && view && view->getResolutionPolicy() == ResolutionPolicy::ShowAll) {
        sx_ = sy_ = std::min(sx_, sy_);
        ox_ = (static_cast<float>(outW_) - design.width * sx_) / 2;
        oy_ = (static_cast<float>(outH_) - design.height * sy_) / 2;
    }
    SDL_RenderSetViewport(renderer_, nullptr);
    pending_.clear();
    hidingIndex_ = 0;
    cleared_ = false;
    blend_ = BlendMode::Normal;
    batchBlend_ = SDL_BLENDMODE_BLEND;
    batches_ = fills_ = hidden_ = staged_ = own_ = 0;
}

SdlUpload* SdlRenderer::resolve(const Texture* texture) {
    auto* upload = static_cast<SdlUpload*>(texture->getUpload(this));
    // An upload under our address from a renderer that lived here before us does not count.
    if (upload && upload->device != device_) upload = nullptr;
    if (upload && (upload->texture || upload->failed)) return upload;
    if (!upload) {
        auto fresh = std::make_unique<SdlUpload>(device_);
        upload = fresh.get();
        texture->setUpload(this, std::move(fresh));
    }
    const int w = texture->getPixelsWide(), h = texture->getPixelsHigh();
    survey(*texture, *upload);
    // In the renderer's own format, converted once here: SDL would otherwise convert every copy,
    // every frame (an opaque full-screen picture: 0.5-1 ms from RGBA32, under 0.1 ms from its own).
    const Uint32 format = nativeFormat_;
    SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, w, h);
    const void* pixels = texture->getPixels().data();
    std::vector<Uint32> converted; // only while uploading: pictures are uploaded as a scene is built
    if (t && format != SDL_PIXELFORMAT_RGBA32) {
        converted.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        if (SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, pixels, w * 4, format, converted.data(), w * 4) !=
            0) {
            SDL_DestroyTexture(t);
            t = nullptr;
        }
        pixels = converted.data();
    }
    if (!t || SDL_UpdateTexture(t, nullptr, pixels, w * 4) != 0) {
        TG_LOG_ERROR("cannot upload picture \"%s\" (%dx%d): %s", texture->getPath().c_str(), w, h,
                     SDL_GetError());
        if (t) SDL_DestroyTexture(t);
        upload->failed = true;
        return upload;
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    upload->texture = t;
    ++uploads_;
    return upload;
}

void SdlRenderer::drawQuad(const Texture* texture, const Quad& quad) {
    Pending p{nullptr, nullptr, nullptr, {}, blend_ == BlendMode::Additive, true, true, {255, 255, 255, 255}};
    if (texture) {
        SdlUpload* upload = resolve(texture);
        if (!upload->texture) return;
        p.source = texture;
        p.upload = upload;
        p.texture = upload->texture;
        p.opaque = upload->opaque;
        p.uniform = upload->uniform;
        p.texel = upload->texel;
    }
    for (int i = 0; i < 4; ++i) {
        const QuadVertex& v = quad.v[i];
        p.v[i] = {{ox_ + v.position.x * sx_, oy_ + (designH_ - v.position.y) * sy_},
                  {v.color.r, v.color.g, v.color.b, v.color.a},
                  {v.uv.x, v.uv.y}};
    }
    pending_.push_back(p);
    if (shortcuts_ && hidesOutput(p)) hidingIndex_ = pending_.size() - 1;
}

bool SdlRenderer::hidesOutput(const Pending& p) const {
    if (p.additive || !p.opaque || !axisAligned(p.v) || !oneColour(p.v) || p.v[0].color.a != 255)
        return false;
    const SDL_FRect r = bounds(p.v);
    return r.x <= 0 && r.y <= 0 && r.x + r.w >= static_cast<float>(outW_) &&
           r.y + r.h >= static_cast<float>(outH_);
}

void SdlRenderer::drawPending() {
    if (!cleared_) {
        // A quad that hides the whole output makes the clear as useless as what came before it.
        if (pending_.empty() || !hidesOutput(pending_[hidingIndex_]) || !shortcuts_) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
            SDL_RenderClear(renderer_);
        }
        cleared_ = true;
    }
    for (std::size_t i = hidingIndex_; i < pending_.size(); ++i)
        draw(pending_[i]);
    flush();
    hidden_ += static_cast<int>(hidingIndex_);
    pending_.clear();
    hidingIndex_ = 0;
}

void SdlRenderer::draw(const Pending& p) {
    if (shortcuts_ && drawOwn(p)) return;
    const SDL_BlendMode blended = p.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (shortcuts_ && p.uniform && oneColour(p.v) && axisAligned(p.v)) {
        // One colour over a rectangle: the picture's texel times the quad's colour, filled.
        const SDL_FRect r = bounds(p.v);
        if (r.w <= 0 || r.h <= 0) return;
        flush();
        const SDL_Color c = p.v[0].color;
        const SDL_Color fill{modulate(p.texel.r, c.r), modulate(p.texel.g, c.g), modulate(p.texel.b, c.b),
                             modulate(p.texel.a, c.a)};
        ++fills_;
        if (r.x <= 0 && r.y <= 0 && r.x + r.w >= static_cast<float>(outW_) &&
            r.y + r.h >= static_cast<float>(outH_) && fill.a < 255 && copyFlat(fill, blended))
            return;
        SDL_SetRenderDrawBlendMode(renderer_, blended);
        SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, fill.a);
        const SDL_Rect pixels = pixelRect(r);
        SDL_RenderFillRect(renderer_, &pixels);
        return;
    }
    if (shortcuts_ && p.texture && oneColour(p.v) && !axisAligned(p.v) && drawTurned(p)) return;
    // Unrotated textured quads stay on triangles: SDL's software renderer already copies such a
    // pair as a rectangle (the same pixels and time as SDL_RenderCopyF). Blending an opaque texel
    // at full opacity gives the texel: copying it unblended is the same, faster.
    const bool copies = shortcuts_ && p.texture && !p.additive && p.opaque && p.v[0].color.a == 255 &&
                        p.v[1].color.a == 255 && p.v[2].color.a == 255 && p.v[3].color.a == 255;
    const SDL_BlendMode blend = copies ? SDL_BLENDMODE_NONE : blended;
    if (p.texture != batchTexture_ || blend != batchBlend_) {
        flush();
        batchTexture_ = p.texture;
        batchBlend_ = blend;
    }
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), std::begin(p.v), std::end(p.v));
    // SDL's software renderer copies an upright pair as a rectangle (pixelRect says how it would
    // miss): its edges handed over on the pixel boundaries come through exact.
    if (software_ && axisAligned(p.v))
        for (auto v = vertices_.end() - 4; v != vertices_.end(); ++v)
            v->position = {pixelEdge(v->position.x), pixelEdge(v->position.y)};
    // lower-left, lower-right, upper-left | upper-left, lower-right, upper-right
    for (int i : {0, 1, 2, 2, 1, 3})
        indices_.push_back(base + i);
}

bool SdlRenderer::copyFlat(SDL_Color colour, SDL_BlendMode blend) {
    // SDL's software renderer blends a whole-output rectangle of one colour about 1.7 times faster
    // copied from a picture of that colour than filled (a full-screen dimming veil: 1.7 against
    // 3 ms). The picture is remade only when the colour changes. A GPU fills as fast, and remaking
    // the picture would upload a screenful each time a fade changes its colour.
    if (!software_) return false;
    SDL_Texture* const flat = flat_.get(renderer_, SDL_TEXTUREACCESS_STATIC, outW_, outH_);
    if (!flat) return false;
    if (flat_.fresh || !sameColour(flatColour_, colour)) {
        const Uint32 argb =
            Uint32{colour.a} << 24 | Uint32{colour.r} << 16 | Uint32{colour.g} << 8 | Uint32{colour.b};
        tintBuffer_.assign(static_cast<std::size_t>(outW_) * static_cast<std::size_t>(outH_), argb);
        if (SDL_UpdateTexture(flat, nullptr, tintBuffer_.data(), outW_ * 4) != 0) return false;
        flat_.fresh = false;
        flatColour_ = colour;
    }
    SDL_SetTextureBlendMode(flat, blend);
    SDL_RenderCopy(renderer_, flat, nullptr, nullptr);
    return true;
}

SDL_Texture* SdlRenderer::tinted(const Pending& p) {
    SdlUpload& upload = *p.upload;
    const SDL_Color c = p.v[0].color;
    const int w = p.source->getPixelsWide(), h = p.source->getPixelsHigh();
    if (!upload.tinted) {
        upload.tinted =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!upload.tinted) return nullptr;
        SDL_SetTextureBlendMode(upload.tinted, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(upload.tinted, SDL_ScaleModeLinear);
    } else if (sameColour(upload.tint, c)) {
        return upload.tinted;
    }
    const std::vector<std::uint8_t>& rgba = p.source->getPixels();
    tintBuffer_.resize(rgba.size() / 4);
    for (std::size_t i = 0; i < tintBuffer_.size(); ++i) {
        const std::uint8_t* t = &rgba[i * 4];
        tintBuffer_[i] = Uint32{modulate(t[3], c.a)} << 24 | Uint32{modulate(t[0], c.r)} << 16 |
                         Uint32{modulate(t[1], c.g)} << 8 | Uint32{modulate(t[2], c.b)};
    }
    if (SDL_UpdateTexture(upload.tinted, nullptr, tintBuffer_.data(), w * 4) != 0) return nullptr;
    upload.tint = c;
    return upload.tinted;
}

bool SdlRenderer::drawTurned(const Pending& p) {
    // SDL's software triangles are three times faster unblended, unmodulated and in its own pixel
    // layout; blending a rectangle is faster still. So a turned picture is drawn that way
    // into a clear scratch target, with its colour multiplied into a copy of its texels, and the
    // scratch rectangle is then blended onto the output. Tiny ones (sparkles, tinted
    // differently quad by quad) are not worth the switches and the tinting. A GPU draws the
    // triangles as fast either way, and each switch of target costs it a round trip (on WebGL a
    // framebuffer check that stalls the page): only SDL's software renderer takes this way.
    if (!software_) return false;
    constexpr float kWorthArea = 32 * 32;
    float x0 = p.v[0].position.x, x1 = x0, y0 = p.v[0].position.y, y1 = y0;
    for (const SDL_Vertex& v : p.v) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    SDL_Rect box;
    box.x = std::max(0, static_cast<int>(std::floor(x0)));
    box.y = std::max(0, static_cast<int>(std::floor(y0)));
    box.w = std::min(outW_, static_cast<int>(std::ceil(x1)) + 1) - box.x;
    box.h = std::min(outH_, static_cast<int>(std::ceil(y1)) + 1) - box.y;
    if (box.w <= 0 || box.h <= 0) return true; // wholly outside
    if (static_cast<float>(box.w) * static_cast<float>(box.h) < kWorthArea || !canTarget_) return false;
    SDL_Texture* const scratch = scratch_.get(renderer_, SDL_TEXTUREACCESS_TARGET, outW_, outH_);
    if (!scratch) {
        canTarget_ = false;
        return false;
    }
    SDL_Texture* texels = tinted(p);
    if (!texels) return false;
    flush();
    SDL_Texture* const previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, scratch) != 0) {
        canTarget_ = false;
        return false;
    }
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer_, &box);
    SDL_Vertex white[4];
    for (int i = 0; i < 4; ++i)
        white[i] = {p.v[i].position, {255, 255, 255, 255}, p.v[i].tex_coord};
    static constexpr int kCorners[6] = {0, 1, 2, 2, 1, 3};
    SDL_RenderGeometry(renderer_, texels, white, 4, kCorners, 6);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetTextureBlendMode(scratch, p.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, scratch, &box, &box);
    ++staged_;
    return true;
}

bool SdlRenderer::drawOwn(const Pending& p) {
    // On our own ARGB8888 surface, drawn by SDL's software renderer, one-colour quads are blended
    // by our loops: SDL blends at 20-30 instructions a pixel, ours a row at a time, vectorised, in
    // a few. SDL's queued work is drawn first to keep the order.
    if (!surfaceBlending_ || !software_ || !surface_ ||
        surface_->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(surface_) || !oneColour(p.v))
        return false;
    const bool aligned = axisAligned(p.v);
    const SDL_Color c = p.v[0].color;
    const surfaceblend::Target target{surface_->pixels, surface_->pitch, surface_->w, surface_->h};
    if (p.uniform && aligned) {
        const SDL_FRect r = bounds(p.v);
        flush();
        SDL_RenderFlush(renderer_);
        const SDL_Color fill{modulate(p.texel.r, c.r), modulate(p.texel.g, c.g), modulate(p.texel.b, c.b),
                             modulate(p.texel.a, c.a)};
        surfaceblend::fill(target, pixelRect(r), fill, p.additive);
        ++fills_;
        ++own_;
        return true;
    }
    if (!p.source) return false;
    const surfaceblend::Picture picture{p.source->getPixels().data(), p.source->getPixelsWide(),
                                        p.source->getPixelsHigh()};
    if (aligned) {
        const SDL_Rect dst = pixelRect(bounds(p.v));
        const float w = static_cast<float>(picture.width), h = static_cast<float>(picture.height);
        const SDL_FPoint uv0 = p.v[0].tex_coord, uv1 = p.v[1].tex_coord, uv2 = p.v[2].tex_coord;
        const float su = (uv1.x - uv0.x) * w, sv = (uv0.y - uv2.y) * h; // texels across, down
        const float ox = p.v[1].position.x - p.v[0].position.x, oy = p.v[0].position.y - p.v[2].position.y;
        const bool acrossOneForOne =
            std::abs(su - ox) <= 0.001f && static_cast<float>(dst.w) == std::round(su);
        const bool unscaled =
            acrossOneForOne && std::abs(sv - oy) <= 0.001f && static_cast<float>(dst.h) == std::round(sv);
        // Squeezed upright, as a banner squeezes a level's layer: one for one across, the
        // nearest texel row down.
        const bool squeezed = acrossOneForOne && !unscaled && sv > oy && dst.h > 0;
        if (unscaled || squeezed) {
            // SDL copies an opaque picture at full opacity as fast as we would.
            if (unscaled && !p.additive && p.opaque && c.a == 255) return false;
            flush();
            SDL_RenderFlush(renderer_);
            // One for one, the rows SDL's own copy covers; squeezed, as triangles are drawn (on a
            // GPU too): the rows whose centres the picture covers, wherever its edges fall.
            SDL_Rect rows = dst;
            float top = static_cast<float>(dst.y), height = static_cast<float>(dst.h);
            if (squeezed) {
                const SDL_FRect box = bounds(p.v);
                top = box.y, height = box.h;
                rows.y = static_cast<int>(std::ceil(top - 0.5f));
                rows.h = static_cast<int>(std::ceil(top + height - 0.5f)) - rows.y;
            }
            surfaceblend::copy(target, picture, static_cast<int>(std::lround(uv0.x * w)),
                               static_cast<int>(std::lround(uv2.y * h)),
                               unscaled ? dst.h : static_cast<int>(std::lround(sv)), rows, top, height, c,
                               p.additive);
            ++own_;
            return true;
        }
        // Shrunk or mirrored (a picture shown smaller): a parallelogram like any turned picture,
        // rather than SDL's filtered stretch at several times the cost. A grown one stays with
        // SDL, whose filter hides the larger texels.
        if (std::abs(su) + 0.001f < std::abs(ox) || std::abs(sv) + 0.001f < std::abs(oy)) return false;
    }
    const auto corner = [](const SDL_Vertex& v) {
        return surfaceblend::Corner{v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y};
    };
    // Only parallelograms (every node transform is affine), and not the tiny ones (sparkles): SDL's
    // triangles pick texels of a shrunk picture their own way, and they cost little.
    const SDL_FPoint o = p.v[0].position, s = p.v[1].position, t = p.v[2].position;
    if (std::abs((s.x - o.x) * (t.y - o.y) - (s.y - o.y) * (t.x - o.x)) < 24 * 24) return false;
    const float ex = p.v[1].position.x + p.v[2].position.x - p.v[0].position.x - p.v[3].position.x;
    const float ey = p.v[1].position.y + p.v[2].position.y - p.v[0].position.y - p.v[3].position.y;
    if (std::abs(ex) > 0.01f || std::abs(ey) > 0.01f) return false;
    flush();
    SDL_RenderFlush(renderer_);
    if (!surfaceblend::parallelogram(target, picture, corner(p.v[0]), corner(p.v[1]), corner(p.v[2]), c,
                                     p.additive))
        return false;
    ++own_;
    return true;
}

void SdlRenderer::setBlendMode(BlendMode mode) {
    blend_ = mode;
}

void SdlRenderer::flush() {
    if (vertices_.empty()) return;
    // A texture's blend mode is read when its batch is queued, so one texture can serve both modes.
    if (batchTexture_)
        SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
    else
        SDL_SetRenderDrawBlendMode(renderer_, batchBlend_);
    if (SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size())) != 0) {
        TG_LOG_ERROR("drawing failed: %s", SDL_GetError());
    }
    ++batches_;
    vertices_.clear();
    indices_.clear();
}

void SdlRenderer::endFrame() {
    if (!paintsEveryFrame_ && !keepNext_) {
        pending_.clear();
        hidingIndex_ = 0;
        batchesLast_ = fillsLast_ = stagedLast_ = ownLast_ = hiddenLast_ = 0;
        return;
    }
    drawPending();
    batchTexture_ = nullptr;
    batchesLast_ = batches_;
    fillsLast_ = fills_;
    stagedLast_ = staged_;
    ownLast_ = own_;
    hiddenLast_ = hidden_;
    if (keepNext_) {
        // Read before presenting: a shown back buffer's contents are undefined.
        keepNext_ = false;
        Image image;
        image.width = outW_;
        image.height = outH_;
        image.rgba.resize(static_cast<std::size_t>(outW_) * static_cast<std::size_t>(outH_) * 4);
        if (outW_ > 0 && outH_ > 0 &&
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), outW_ * 4) ==
                0) {
            kept_ = std::move(image);
        } else {
            TG_LOG_ERROR("cannot read the frame back: %s", SDL_GetError());
            kept_.reset();
        }
    }
    present();
}

void SdlRenderer::present() {
    SDL_RenderPresent(renderer_);
    if (presenter_) presenter_->show(surface_);
}

bool SdlRenderer::takeKeptFrame(Image& out) {
    if (!kept_) return false;
    out = std::move(*kept_);
    kept_.reset();
    return true;
}

} // namespace tg
