#pragma once
// What the desktop host draws over the game where a phone would show views of its own: the
// labelled banner stand-in in the strip a squeezed scene leaves (--ads simulate), the rewarded
// video's stand-in the player watches and finishes, and the grown-ups' question before a link
// leaves the game. The video and the question take every touch that begins while they are up;
// a touch begun on the game goes on to the game. Pictures come from the asset tree's host/
// folder (assets/groups/host.py). Design units, origin lower-left, as the game's.

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace tg {
class Texture;
} // namespace tg

namespace tg::desktop {

class Overlays {
public:
    // How long the video stand-in plays before it can be finished, in seconds of game time.
    static constexpr double kVideoSeconds = 5;

    // seed: the questions' random source (a fixed one keeps scripted runs the same every time).
    explicit Overlays(std::uint32_t seed);
    ~Overlays();

    // The banner's height in device pixels of a frame frameHeight pixels high; 0 hides it.
    void setBanner(int bannerPixels);
    int bannerPixels() const { return bannerPixels_; }

    // Plays the video stand-in; finished runs when the player taps Done at its end. A second
    // video while one plays is dropped.
    void playVideo(std::function<void()> finished);
    // Asks the grown-ups' question; passed runs once it is answered right, never when cancelled
    // (Cancel, the back key). False when a question or a video is already up.
    bool askGate(std::function<void()> passed);

    enum class Showing { None, Video, Gate };
    Showing showing() const;
    // Whether the sound of the game should be held (a video plays its own).
    bool holdsSound() const { return showing() == Showing::Video; }
    // The question's two factors while it is up.
    std::pair<int, int> question() const { return {a_, b_}; }
    // The answer typed so far.
    const std::string& typed() const { return typed_; }

    // One step of game time.
    void advance(double seconds);
    // True when the touch is the overlays' (design units); false: it goes to the game.
    bool touch(TouchPhase phase, Vec2 point);
    // The back key; true when it was the overlays'.
    bool back();
    // Draws what is up over the frame (before the renderer's endFrame). design is the design area,
    // frameHeight the frame's height in pixels (the banner strip is given in them).
    void draw(Renderer& renderer, Size design, float frameHeight);

    // --- layout, for tests and the pictures (assets/groups/host.py)
    static Vec2 keyCentre(int digit);
    static constexpr float kKeySize = 84;
    static constexpr Vec2 kCancelCentre{480, 95};
    static constexpr Vec2 kDoneCentre{480, 110};

private:
    void newQuestion();
    void closeGate();
    Texture* picture(const std::string& name);

    std::mt19937 random_;
    int bannerPixels_ = 0;
    bool videoUp_ = false;
    double videoTime_ = 0;
    std::function<void()> videoFinished_;
    bool gateUp_ = false;
    int a_ = 0, b_ = 0;
    std::string typed_;
    std::function<void()> gatePassed_;
    bool ownTouch_ = false;                           // the touch in progress began on an overlay
    std::map<std::string, RefPtr<Texture>> pictures_; // kept beyond the texture cache's purges
};

} // namespace tg::desktop

namespace tg::desktop {

// In front of the renderer the frames are drawn with: every call goes on, and each finished frame
// gets the overlays over it (also the frames kept for a capture or a recording).
class OverlayRenderer : public Renderer {
public:
    // Neither is owned; both outlive this renderer.
    OverlayRenderer(Renderer* inner, Overlays* overlays) : inner_(inner), overlays_(overlays) {}

    void beginFrame() override { inner_->beginFrame(); }
    void drawQuad(const Texture* texture, const Quad& quad) override { inner_->drawQuad(texture, quad); }
    void endFrame() override;
    void setBlendMode(BlendMode mode) override { inner_->setBlendMode(mode); }
    void keepNextFrame() override { inner_->keepNextFrame(); }
    bool takeKeptFrame(Image& out) override { return inner_->takeKeptFrame(out); }

private:
    Renderer* inner_;
    Overlays* overlays_;
};

} // namespace tg::desktop
