#include "engine/render/sdl/SdlRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

#include <unordered_set>

namespace tg {

namespace {
struct SdlUpload;
} // namespace

// What the uploads of one renderer share: they must not touch the SDL renderer once it is gone.
struct SdlRenderer::Device {
    SDL_Renderer* renderer = nullptr;
    bool alive = true;
    std::unordered_set<SdlUpload*> uploads;
};

namespace {

struct SdlUpload : Texture::Upload {
    explicit SdlUpload(std::shared_ptr<SdlRenderer::Device> d) : device(std::move(d)) { device->uploads.insert(this); }
    ~SdlUpload() override {
        if (device->alive && texture) SDL_DestroyTexture(texture);
        device->uploads.erase(this);
    }
    std::shared_ptr<SdlRenderer::Device> device;
    SDL_Texture* texture = nullptr;
    bool failed = false; // the device refused it: not retried every frame
};

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : SdlRenderer(renderer, nullptr) {}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* owned)
    : renderer_(renderer), surface_(owned), device_(std::make_shared<Device>()) {
    device_->renderer = renderer;
    SDL_AddEventWatch(&SdlRenderer::watchEvents, this);
}

std::unique_ptr<SdlRenderer> SdlRenderer::createHeadless(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        TG_LOG_ERROR("headless drawing surface %dx%d: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        TG_LOG_ERROR("software renderer: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
}

SdlRenderer::~SdlRenderer() {
    SDL_DelEventWatch(&SdlRenderer::watchEvents, this);
    for (SdlUpload* upload : device_->uploads) {
        if (upload->texture) SDL_DestroyTexture(upload->texture);
        upload->texture = nullptr;
    }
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
    flush();
    for (SdlUpload* upload : device_->uploads) {
        if (upload->texture) SDL_DestroyTexture(upload->texture);
        upload->texture = nullptr;
        upload->failed = false;
    }
}

void SdlRenderer::beginFrame() {
    if (lost_.exchange(false)) invalidateTextures();
    if (SDL_GetRendererOutputSize(renderer_, &outW_, &outH_) != 0) outW_ = outH_ = 0;
    const Size design = designSize_ ? *designSize_ : Director::instance().getVisibleSize();
    sx_ = design.width > 0 ? static_cast<float>(outW_) / design.width : 1;
    sy_ = design.height > 0 ? static_cast<float>(outH_) / design.height : 1;
    designH_ = design.height;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
    SDL_RenderClear(renderer_);
    batchBlend_ = SDL_BLENDMODE_BLEND;
    batches_ = 0;
}

SDL_Texture* SdlRenderer::resolve(const Texture* texture) {
    auto* upload = static_cast<SdlUpload*>(texture->getUpload(this));
    // An upload under our address from a renderer that lived here before us does not count.
    if (upload && upload->device != device_) upload = nullptr;
    if (upload && (upload->texture || upload->failed)) return upload->texture;
    if (!upload) {
        auto fresh = std::make_unique<SdlUpload>(device_);
        upload = fresh.get();
        texture->setUpload(this, std::move(fresh));
    }
    const int w = texture->getPixelsWide(), h = texture->getPixelsHigh();
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t || SDL_UpdateTexture(t, nullptr, texture->getPixels().data(), w * 4) != 0) {
        TG_LOG_ERROR("cannot upload picture \"%s\" (%dx%d): %s", texture->getPath().c_str(), w, h, SDL_GetError());
        if (t) SDL_DestroyTexture(t);
        upload->failed = true;
        return nullptr;
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    upload->texture = t;
    ++uploads_;
    return t;
}

void SdlRenderer::drawQuad(const Texture* texture, const Quad& quad) {
    SDL_Texture* t = nullptr;
    if (texture) {
        t = resolve(texture);
        if (!t) return;
    }
    if (t != batchTexture_) {
        flush();
        batchTexture_ = t;
    }
    const int base = static_cast<int>(vertices_.size());
    for (const QuadVertex& v : quad.v) {
        vertices_.push_back({{v.position.x * sx_, (designH_ - v.position.y) * sy_},
                             {v.color.r, v.color.g, v.color.b, v.color.a},
                             {v.uv.x, v.uv.y}});
    }
    // lower-left, lower-right, upper-left | upper-left, lower-right, upper-right
    for (int i : {0, 1, 2, 2, 1, 3}) indices_.push_back(base + i);
}

void SdlRenderer::setBlendMode(BlendMode mode) {
    const SDL_BlendMode blend = mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (blend == batchBlend_) return;
    flush();
    batchBlend_ = blend;
}

void SdlRenderer::flush() {
    if (vertices_.empty()) return;
    // A texture's blend mode is read when its batch is queued, so one texture can serve both modes.
    if (batchTexture_) SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
    else SDL_SetRenderDrawBlendMode(renderer_, batchBlend_);
    if (SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size())) != 0) {
        TG_LOG_ERROR("drawing failed: %s", SDL_GetError());
    }
    ++batches_;
    vertices_.clear();
    indices_.clear();
}

void SdlRenderer::endFrame() {
    flush();
    batchTexture_ = nullptr;
    batchesLast_ = batches_;
    if (keepNext_) {
        // Read before presenting: a shown back buffer's contents are undefined.
        keepNext_ = false;
        Image image;
        image.width = outW_;
        image.height = outH_;
        image.rgba.resize(static_cast<std::size_t>(outW_) * static_cast<std::size_t>(outH_) * 4);
        if (outW_ > 0 && outH_ > 0 &&
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), outW_ * 4) == 0) {
            kept_ = std::move(image);
        } else {
            TG_LOG_ERROR("cannot read the frame back: %s", SDL_GetError());
            kept_.reset();
        }
    }
    SDL_RenderPresent(renderer_);
}

bool SdlRenderer::takeKeptFrame(Image& out) {
    if (!kept_) return false;
    out = std::move(*kept_);
    kept_.reset();
    return true;
}

} // namespace tg
