/*
 * Runs two layers that take over the screen, a timed video and a multiplication question, and
 * draws a banner strip that takes no touches. Each layer holds a callback that runs when the
 * player completes it; a cancelled question drops its callback uncalled. The video outranks the
 * question, so the two are never up together. advance() moves the video's clock, touch() tells
 * whether an overlay took the touch, and OverlayRenderer paints the overlays just before the inner
 * renderer ends the frame.
 */
#include "platform/desktop/Overlays.h"

#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace tg::desktop {

namespace {

constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kPlum{91, 42, 110, 255};
constexpr Color4B kVeil{0, 0, 0, 150};
constexpr Vec2 kScreenCentre{480, 320};
// The video's progress bar, design units (its groove is in host/video.png).
constexpr float kBarLeft = 230, kBarRight = 730, kBarY = 200, kBarHeight = 20;
// The question's line and the size of its digits.
constexpr float kQuestionY = 420, kDigitWidth = 40, kDigitHeight = 56;

// A rectangle centred on centre, size w × h, in one colour or with a whole picture.
void drawBox(Renderer& renderer, const Texture* texture, Vec2 centre, float w, float h,
             Color4B colour = kWhite) {
    // Here y grows upwards while the texture's v grows downwards, so the bottom corners take v =
    // 1.
    const float l = centre.x - w / 2, r = centre.x + w / 2, b = centre.y - h / 2, t = centre.y + h / 2;
    Quad q;
    q.v[0] = {{l, b}, {0, 1}, colour};
    q.v[1] = {{r, b}, {1, 1}, colour};
    q.v[2] = {{l, t}, {0, 0}, colour};
    q.v[3] = {{r, t}, {1, 0}, colour};
    renderer.drawQuad(texture, q);
}

// A picture at its own size (one pixel a design unit), centred on centre.
void drawPicture(Renderer& renderer, const Texture* texture, Vec2 centre, Color4B colour = kWhite) {
    // The size comes from the texture, so one is required; only drawBox takes null, for a plain
    // colour.
    const Size size = texture->getContentSize();
    drawBox(renderer, texture, centre, size.width, size.height, colour);
}

bool inside(Vec2 point, Vec2 centre, float w, float h) {
    return std::abs(point.x - centre.x) <= w / 2 && std::abs(point.y - centre.y) <= h / 2;
}

bool inside(Vec2 point, Vec2 centre, const Texture* picture) {
    const Size size = picture->getContentSize();
    return inside(point, centre, size.width, size.height);
}

} // namespace

Overlays::Overlays(std::uint32_t seed) : random_(seed) {}
Overlays::~Overlays() = default;

// Both draw() and touch() place the keys with this, so pictures and hit areas agree. Digit 7 is
// slot 6: second column, lower row, at (380, 200). Digit 0 is slot 9, at (680, 200).
Vec2 Overlays::keyCentre(int digit) {
    // 1 2 3 4 5 over 6 7 8 9 0, as on a phone's number row.
    const int slot = digit == 0 ? 9 : digit - 1;
    return {280.0f + 100.0f * static_cast<float>(slot % 5), slot < 5 ? 300.0f : 200.0f};
}

void Overlays::setBanner(int bannerPixels) {
    bannerPixels_ = std::max(0, bannerPixels);
}

Overlays::Showing Overlays::showing() const {
    if (videoUp_) return Showing::Video;
    if (gateUp_) return Showing::Gate;
    return Showing::None;
}

void Overlays::playVideo(std::function<void()> finished) {
    // A second request is dropped with its callback; the running video keeps its own.
    if (videoUp_) return;
    // A video takes the screen: a question that was up is cancelled.
    closeGate();
    videoUp_ = true;
    videoTime_ = 0;
    videoFinished_ = std::move(finished);
}

bool Overlays::askGate(std::function<void()> passed) {
    // On false the callback is neither kept nor called.
    if (showing() != Showing::None) return false;
    gateUp_ = true;
    gatePassed_ = std::move(passed);
    newQuestion();
    return true;
}

void Overlays::newQuestion() {
    // Both factors from 4 to 9: the answer always has two digits (16 to 81), so a child tapping
    // at random hits it about once in a hundred tries.
    std::uniform_int_distribution<int> factor(4, 9);
    a_ = factor(random_);
    b_ = factor(random_);
    typed_.clear();
}

// Drops the callback without calling it; whoever wants to run it must move it out first.
void Overlays::closeGate() {
    gateUp_ = false;
    gatePassed_ = nullptr;
    typed_.clear();
}

void Overlays::advance(double seconds) {
    if (videoUp_) videoTime_ = std::min(kVideoSeconds, videoTime_ + seconds);
}

bool Overlays::touch(TouchPhase phase, Vec2 point) {
    // The owner is settled at Began for the whole touch. A drag begun in the game stays the game's
    // if an overlay opens meanwhile, and a press that closes an overlay is kept from the game
    // until it lifts.
    if (phase == TouchPhase::Began) ownTouch_ = showing() != Showing::None;
    if (!ownTouch_) return false;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) ownTouch_ = false;
    // Buttons act on the press; moves and lifts of an owned touch are only swallowed.
    if (phase != TouchPhase::Began) return true;

    if (videoUp_) {
        // The tolerance covers rounding in the summed frame times: ten steps of 0.1 add up to just
        // under 1. draw() uses the same test, so the button works exactly when it shows.
        if (videoTime_ + 1e-9 >= kVideoSeconds && inside(point, kDoneCentre, picture("done"))) {
            videoUp_ = false;
            // The video is taken down and its callback moved out before the call, so the callback
            // may itself start another video or a question.
            auto finished = std::move(videoFinished_);
            videoFinished_ = nullptr;
            if (finished) finished();
        }
        return true;
    }
    if (gateUp_) {
        if (inside(point, kCancelCentre, picture("cancel"))) {
            closeGate();
            return true;
        }
        for (int digit = 0; digit <= 9; ++digit) {
            if (!inside(point, keyCentre(digit), kKeySize, kKeySize)) continue;
            typed_ += static_cast<char>('0' + digit);
            // The first digit only waits for the second. For 6 × 7, "4" leaves the question up and
            // "42" passes it. "07" reads as 7, below the smallest answer of 16, and brings a new
            // question.
            if (typed_.size() < 2) break;
            if (std::stoi(typed_) == a_ * b_) {
                // Moved out first because closeGate() clears gatePassed_; with the gate already
                // down, the callback can ask again.
                auto passed = std::move(gatePassed_);
                closeGate();
                if (passed) passed();
            } else {
                newQuestion(); // a wrong answer: another question
            }
            break;
        }
    }
    return true;
}

// True means the key was used up here and is not for the game.
bool Overlays::back() {
    if (gateUp_) {
        closeGate();
        return true;
    }
    return videoUp_; // a video plays to its end
}

Texture* Overlays::picture(const std::string& name) {
    // The first request for a name inserts an empty entry, filled by the load below; while it
    // stays null, later calls try again. The map keeps the reference, and callers only borrow the
    // pointer.
    RefPtr<Texture>& kept = pictures_[name];
    if (!kept) kept = TextureCache::instance().addImage("host/" + name + ".png");
    return kept.get();
}

void Overlays::draw(Renderer& renderer, Size design, float frameHeight) {
    renderer.setBlendMode(BlendMode::Normal);
    // Frame pixels are scaled to design units: 100 pixels of an 800-pixel frame at design height
    // 640 give 80 units. The height test guards the division, and the cap keeps the strip within
    // the screen.
    if (bannerPixels_ > 0 && frameHeight > 0) {
        // The strip the squeeze frees at the top.
        const float h = design.height * std::min(1.0f, static_cast<float>(bannerPixels_) / frameHeight);
        drawBox(renderer, picture("banner"), {design.width / 2, design.height - h / 2}, design.width, h);
    }
    if (videoUp_) {
        drawPicture(renderer, picture("video"), kScreenCentre);
        // The bar grows from its left edge, so its centre moves by half the fill: at half time it
        // is 250 wide, centred on 355, and spans 230 to 480.
        const float filled = static_cast<float>(videoTime_ / kVideoSeconds) * (kBarRight - kBarLeft);
        if (filled > 0)
            drawBox(renderer, nullptr, {kBarLeft + filled / 2, kBarY}, filled, kBarHeight,
                    Color4B{255, 79, 154, 255});
        if (videoTime_ + 1e-9 >= kVideoSeconds) drawPicture(renderer, picture("done"), kDoneCentre);
    }
    if (gateUp_) {
        drawBox(renderer, nullptr, kScreenCentre, 960, 640, kVeil);
        drawPicture(renderer, picture("gate"), kScreenCentre);
        // "a × b = typed", centred on its line.
        std::vector<std::string> glyphs{"digit" + std::to_string(a_), "times", "digit" + std::to_string(b_),
                                        "equals"};
        for (char c : typed_)
            glyphs.push_back(std::string("digit") + c);
        // The extra glyph makes room for the wider step after the equals sign. With two digits
        // typed, six glyphs give a width of 280 and the first centre at 360; the line shifts left
        // as digits are added.
        const float width = kDigitWidth * static_cast<float>(glyphs.size() + 1);
        float x = kScreenCentre.x - width / 2 + kDigitWidth / 2;
        for (const std::string& glyph : glyphs) {
            drawBox(renderer, picture(glyph), {x, kQuestionY}, kDigitWidth, kDigitHeight, kPlum);
            x += glyph == "equals" ? kDigitWidth * 1.5f : kDigitWidth;
        }
        for (int digit = 0; digit <= 9; ++digit) {
            drawBox(renderer, picture("key"), keyCentre(digit), kKeySize, kKeySize);
            drawBox(renderer, picture("digit" + std::to_string(digit)), keyCentre(digit), kDigitWidth,
                    kDigitHeight);
        }
        drawPicture(renderer, picture("cancel"), kCancelCentre);
    }
}

void OverlayRenderer::endFrame() {
    // Drawn before the inner endFrame() so that the overlays belong to this frame and lie over
    // what is already in it. Without a view they are skipped, but the frame still ends.
    if (const View* view = Director::instance().getView())
        overlays_->draw(*inner_, view->getDesignResolutionSize(), view->getFrameSize().height);
    inner_->endFrame();
}

} // namespace tg::desktop
