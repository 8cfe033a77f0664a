/*
 * Builds and runs a small scene whose pictures are computed pixel by pixel in memory. The texture
 * functions pass a colour function to paint(), and DemoLayer::init turns the results into sprites
 * with endless actions. A touch goes through onTap, which adds a short-lived ring, bounces at most
 * one balloon and writes one report line; releasing the back key ends the director. The
 * application object sets up view and design size before it creates the layer, because the layer
 * takes its layout from the visible size once, in init.
 */
#include "examples/demo/DemoApplication.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "engine/storage/SettingsStore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <ostream>
#include <vector>

namespace tg::examples {

namespace {

// --- pictures painted in memory

using Painter = std::function<Color4B(float x, float y)>; // x, y in 0..1 from the top-left

// Rows are stored from the top, four bytes a pixel in the order red, green, blue, alpha. The
// painter is asked at pixel centres: with w = 8 the first column gives x = 0.5 / 8 = 0.0625, so 0
// and 1 themselves are not reached.
Texture* paint(int w, int h, const std::string& name, const Painter& painter) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Color4B c = painter((x + 0.5f) / w, (y + 0.5f) / h);
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    return Texture::createWithRGBA(pixels.data(), w, h, "demo:" + name);
}

std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

// Coverage of a shape: 1 well inside, 0 from the radius outwards, with a linear ramp just inside
// the edge. For radius 1 and softness 0.04, a distance of 0.98 gives 0.5 and 0.96 or less gives 1.
// The softness must not be 0.
float smoothEdge(float distance, float radius, float softness) {
    return std::clamp((radius - distance) / softness, 0.0f, 1.0f);
}

// The colour depends on y alone, so a narrow strip is enough; init stretches it over the visible
// area.
Texture* skyTexture() {
    return paint(8, 128, "sky", [](float, float y) {
        return Color4B{channel(0.55f + 0.4f * y), channel(0.7f + 0.2f * y), channel(0.98f - 0.1f * y), 255};
    });
}

// A glossy balloon: a round body with a darker rim and a white shine, and a short string.
Texture* balloonTexture(Color3B base, const std::string& name) {
    return paint(96, 128, name, [base](float x, float y) {
        const float cx = 0.5f, cy = 0.4f;
        // Dividing by the half-axes turns the ellipse into a unit circle: d is 0 at the centre and
        // 1 on the outline, whatever the direction.
        const float dx = (x - cx) / 0.46f, dy = (y - cy) / 0.36f;
        const float d = std::sqrt(dx * dx + dy * dy);
        const float body = smoothEdge(d, 1.0f, 0.04f);
        // Outside the body a pixel is either string or fully transparent. The body's lowest point
        // is at 0.4 + 0.36 = 0.76, so a string starting below 0.75 meets it without a gap.
        if (body <= 0) {
            const bool string = std::fabs(x - 0.5f + 0.03f * std::sin(y * 30)) < 0.012f && y > 0.75f;
            return string ? Color4B{90, 90, 110, 255} : Color4B{0, 0, 0, 0};
        }
        const float rim = std::clamp((d - 0.82f) / 0.18f, 0.0f, 1.0f);
        const float sx = (x - 0.36f) / 0.1f, sy = (y - 0.24f) / 0.07f;
        const float shine = smoothEdge(std::sqrt(sx * sx + sy * sy), 1.0f, 0.5f);
        const auto mix = [&](std::uint8_t v) {
            // The rim takes away up to 35 % of the base colour; the shine then moves what is left
            // up to 85 % of the way to white. A shaded value of 0.4 under full shine becomes 0.4 +
            // 0.6 * 0.85 = 0.91.
            const float shaded = v / 255.0f * (1 - 0.35f * rim);
            return channel(shaded + (1 - shaded) * shine * 0.85f);
        };
        return Color4B{mix(base.r), mix(base.g), mix(base.b), channel(body)};
    });
}

Texture* starTexture() {
    return paint(96, 96, "star", [](float x, float y) {
        const float dx = x - 0.5f, dy = y - 0.5f;
        const float r = std::sqrt(dx * dx + dy * dy);
        // The cosine's absolute value peaks every 72 degrees, which makes five points. At 0
        // degrees the edge is 0.48, at 36 degrees it is 0.22, and the cube narrows the points.
        // Both ends of atan2's range give the same edge, so no seam shows.
        const float a = std::atan2(dy, dx);
        // Five points: the edge radius swings between an inner and an outer radius.
        const float edge = 0.22f + 0.26f * std::pow(std::fabs(std::cos(2.5f * a)), 3.0f);
        const float inside = smoothEdge(r, edge, 0.02f);
        const float glow = 1 - r / 0.5f;
        return Color4B{255, channel(0.8f + 0.2f * glow), channel(0.25f + 0.5f * glow), channel(inside)};
    });
}

Texture* ringTexture() {
    return paint(64, 64, "ring", [](float x, float y) {
        const float dx = x - 0.5f, dy = y - 0.5f;
        const float r = std::sqrt(dx * dx + dy * dy);
        // Measures the distance to a circle of radius 0.4 instead of to the centre: opaque within
        // 0.02 of it, gone at 0.06. The outer edge at 0.46 stays inside the picture.
        const float ring = smoothEdge(std::fabs(r - 0.4f), 0.06f, 0.04f);
        return Color4B{255, 255, 255, channel(ring)};
    });
}

} // namespace

// --- the scene

class DemoLayer : public Layer {
public:
    static DemoLayer* create(std::ostream& report) { return makeAutoreleased<DemoLayer>(report); }

    using Layer::init;
    bool init(std::ostream& report) {
        if (!Layer::init()) return false;
        // Only the address is kept, so the stream must outlive the layer; taps and the back key
        // write to it later.
        report_ = &report;
        setName("demo");
        const Size size = Director::instance().getVisibleSize();

        Sprite* sky = Sprite::createWithTexture(skyTexture());
        sky->setName("sky");
        sky->setPosition(size.width / 2, size.height / 2);
        sky->setScale(size.width / sky->getContentSize().width, size.height / sky->getContentSize().height);
        addChild(sky, -1);

        const Color3B colours[] = {{235, 80, 120}, {90, 170, 240}, {250, 190, 60}};
        for (int i = 0; i < 3; ++i) {
            Sprite* balloon =
                Sprite::createWithTexture(balloonTexture(colours[i], "balloon" + std::to_string(i + 1)));
            balloon->setName("balloon" + std::to_string(i + 1));
            const float x = size.width * (0.25f + 0.25f * static_cast<float>(i));
            balloon->setPosition(x, size.height * 0.45f);
            // Periods of 1.4, 1.7 and 2.0 s keep the balloons from bobbing in step. The two moves
            // of each loop are equal and opposite, so a balloon comes back to its starting height
            // and does not drift.
            const double period = 1.4 + 0.3 * i;
            const float rise = 60.0f + 20.0f * static_cast<float>(i);
            balloon->runAction(RepeatForever::create(Sequence::create({
                EaseCubicInOut(MoveBy::create(period, {0, rise})),
                EaseBackInOut(MoveBy::create(period, {0, -rise})),
            })));
            addChild(balloon);
        }

        Sprite* star = Sprite::createWithTexture(starTexture());
        star->setName("star");
        star->setPosition(size.width * 0.5f, size.height * 0.82f);
        // Spin and pulse are separate endless actions on one sprite. The pulse ends each round at
        // scale 1, where the next begins.
        star->runAction(RepeatForever::create(RotateBy::create(4.0, 360)));
        star->runAction(RepeatForever::create(Sequence::create({
            EaseExponentialInOut(ScaleTo::create(1.0, 1.25f)),
            EaseExponentialInOut(ScaleTo::create(1.0, 1.0f)),
        })));
        addChild(star);

        auto* touch = EventListenerTouchOneByOne::create();
        touch->setSwallowTouches(true);
        touch->onTouchBegan = [this](Touch* t, Event*) {
            onTap(t->getLocation());
            return true;
        };
        Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touch, this);

        auto* keys = EventListenerKeyboard::create();
        keys->onKeyReleased = [this](KeyCode code, Event*) {
            if (code != KeyCode::Back) return;
            *report_ << "demo: back key: goodbye" << std::endl;
            Director::instance().end();
        };
        Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);
        return true;
    }

private:
    void onTap(Vec2 at) {
        ++taps_;
        AudioPlayer::instance().playEffect("sounds/selection.mp3");
        SettingsStore& settings = SettingsStore::instance();
        settings.setInt("demoTaps", settings.getInt("demoTaps") + 1);
        char where[64];
        std::snprintf(where, sizeof where, "(%.0f, %.0f)", at.x, at.y);
        Sprite* ring = Sprite::createWithTexture(ringTexture());
        ring->setPosition(at);
        ring->setScale(0.3f);
        // Growing and fading run together for 0.5 s. Removal has to be the last step; it keeps
        // rings from piling up in the layer with every tap.
        ring->runAction(Sequence::create({
            Spawn::create({EaseExponentialInOut(ScaleTo::create(0.5, 2.5f)), FadeOut::create(0.5)}),
            RemoveSelf::create(),
        }));
        addChild(ring, 10);

        std::string hit;
        // Balloon 3, added last, is asked first, and the loop stops at the first hit, so where
        // boxes overlap one tap still bounces a single balloon.
        for (int i = 3; i >= 1 && hit.empty(); --i) {
            Node* balloon = getChildByName("balloon" + std::to_string(i));
            if (!balloon || !balloon->getBoundingBox().containsPoint(at)) continue;
            hit = balloon->getName();
            ++bounces_;
            // The remainder keeps the shade within 120..255, so it fits a byte and 255 - shade
            // cannot go below 0. The first three bounces give 173, 226 and 143.
            const std::uint8_t shade = static_cast<std::uint8_t>(120 + (bounces_ * 53) % 136);
            balloon->runAction(Sequence::create({
                EaseBounceInOut(ScaleTo::create(0.3, 1.35f)),
                TintTo::create(0.2, 255, shade, static_cast<std::uint8_t>(255 - shade)),
                EaseBounceInOut(ScaleTo::create(0.3, 1.0f)),
            }));
        }
        *report_ << "demo: tap " << taps_ << " at " << where
                 << (hit.empty() ? std::string(": a ring") : ": a ring, and " + hit + " bounces")
                 << std::endl;
    }

    std::ostream* report_ = nullptr;
    int taps_ = 0;
    int bounces_ = 0;
};

bool DemoApplication::applicationDidFinishLaunching() {
    Director& director = Director::instance();
    // A view that is already set is kept; one is created only when there is none.
    if (!director.getView()) director.setView(View::create("demo"));
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 30);
    // Must come before DemoLayer::create, whose init reads the visible size to place and scale
    // everything.
    if (View* view = director.getView()) view->setDesignResolutionSize(960, 640, ResolutionPolicy::ExactFit);

    Scene* scene = Scene::create();
    scene->addChild(DemoLayer::create(report_));
    director.runWithScene(scene);
    AudioPlayer::instance().playBackgroundMusic("sounds/bg.mp3");
    report_ << "demo: three balloons and a star; click them (back key ends)" << std::endl;
    return true;
}

void DemoApplication::applicationDidEnterBackground() {
    Director::instance().stopAnimation();
    report_ << "demo: in the background, frame loop stopped" << std::endl;
}

void DemoApplication::applicationWillEnterForeground() {
    Director::instance().startAnimation();
    report_ << "demo: back in the foreground" << std::endl;
}

// The paths are the names given by setName in DemoLayer::init and have to change with them. The
// 0.8 s waits equal the length of a bounce, 0.3 + 0.2 + 0.3 s, so each one ends before the next
// tap.
std::string DemoApplication::autoplayScript() {
    return "# Taps each balloon, then the sky, then drags across.\n"
           "wait 1 s\n"
           "tap demo/balloon1\n"
           "wait 0.8 s\n"
           "tap demo/balloon2\n"
           "wait 0.8 s\n"
           "tap demo/balloon3\n"
           "wait 0.8 s\n"
           "tap 120 560\n"
           "wait 0.5 s\n"
           "drag 100 100 to 860 100 frames 20\n"
           "wait 1 s\n";
}

} // namespace tg::examples
