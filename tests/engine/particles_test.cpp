/*
 * Checks particle effects at three depths. Births, deaths, durations and restarts are counted on
 * systems built from a config and stepped by hand, without a scene, so the numbers can be worked
 * out on paper. Drawing is checked with a renderer that records quads, and at the end by reading
 * pixels from a headless screen. Effect files are written to a temporary folder with the log
 * captured, because a faulty file is reported there and still gives a system, one that does not
 * emit. Systems made outside a harness are held by the autorelease pool, so those tests drain it.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/engine/PictureFiles.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>


using namespace tg;

namespace {

constexpr float kStep = 1.0f / 30;

// Sets only the cap, rate and life; the other fields keep their defaults and a test changes those
// it is about. The default cap of 1000 is above the counts expected here, so it does not limit
// births unless a test passes its own.
ParticleConfig steady(float rate, float life, int max = 1000) {
    ParticleConfig c;
    c.maxParticles = max;
    c.emissionRate = rate;
    c.lifespan = life;
    return c;
}

void step(ParticleSystem* p, int frames) {
    for (int i = 0; i < frames; ++i)
        p->update(kStep);
}

// Keeps the centre and colour of every quad drawn.
struct QuadRecorder : Renderer {
    std::vector<Quad> quads;
    std::vector<BlendMode> modes;
    std::vector<const Texture*> textures;
    // Only the quads are cleared; modes and textures keep growing across frames, and a test that
    // calls draw directly must clear the quads itself.
    void beginFrame() override { quads.clear(); }
    void drawQuad(const Texture* t, const Quad& q) override {
        quads.push_back(q);
        textures.push_back(t);
    }
    void setBlendMode(BlendMode m) override { modes.push_back(m); }
    void endFrame() override {}
    // Corners 0 and 3 lie diagonally opposite, so their mean is the centre, also for a turned
    // quad.
    static Vec2 centre(const Quad& q) { return (q.v[0].position + q.v[3].position) * 0.5f; }
};

// An asset root in a fresh temporary folder, with the log captured.
class ParticleFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(files_.path("particles"));
        // The sink captures this, so TearDown has to take it out before the fixture is destroyed.
        setLogSink([this](LogLevel, const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        setLogSink({});
        // The cache outlives the test, so it is emptied to keep pictures from this folder out of
        // later ones.
        TextureCache::instance().removeAllTextures();
    }
    void write(const std::string& name, const std::string& text) { files_.writeBytes(name, text); }
    // A 2 × 2 white picture.
    void writePicture(const std::string& name) { files_.write(name, 2, 2, {255, 255, 255, 255}); }
    static std::string plist(const std::string& body) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body +
               "</dict>\n</plist>\n";
    }
    // The two keys a file cannot do without, with a cap of 50; a test appends the keys it is
    // about.
    static constexpr const char* kHead =
        "<key>formatVersion</key><integer>1</integer><key>maxParticles</key><integer>50</integer>";

    PictureFiles files_;
    std::vector<std::string> log_;
};

} // namespace

TEST(Particles, BirthsFollowTheRate) {
    struct Case {
        float rate;
        int frames;
        std::size_t expected;
    } cases[] = {
        {30, 15, 15}, // one a frame
        {10, 15, 5},  // one every third frame
        {45, 3, 4},   // 1.5 a frame: the half carries over
        {90, 30, 90}, {0, 30, 0},
    };
    // A life of 100 seconds outlasts the longest run of one second, so the count is the number
    // born. At 45 a second, 3 frames make 4.5 births, and the last half is not yet a particle.
    for (const Case& c : cases) {
        ParticleSystem* p = ParticleSystem::createWithConfig(steady(c.rate, 100));
        step(p, c.frames);
        EXPECT_EQ(p->getParticleCount(), c.expected)
            << "rate " << c.rate << " over " << c.frames << " frames";
    }
    AutoreleasePool::instance().drain();
}

TEST(Particles, ParticlesDieAtTheEndOfTheirLifeAndTheCountLevelsOff) {
    // 30 births a second, each living 0.5 s (plus a hair, so float steps do not land on the edge).
    ParticleSystem* p = ParticleSystem::createWithConfig(steady(30, 0.51f));
    step(p, 15);
    EXPECT_EQ(p->getParticleCount(), 15u);
    for (int i = 0; i < 60; ++i) {
        p->update(kStep);
        // 0.51 seconds is 15.3 frames. A particle is counted at its birth and after 15 more
        // updates, and is gone at the 16th, so the living are the births of the last 16 frames and
        // each frame trades one death for one birth.
        EXPECT_EQ(p->getParticleCount(), 16u) << "frame " << i;
    }
    AutoreleasePool::instance().drain();
}

TEST(Particles, CountNeverExceedsTheMaximum) {
    ParticleSystem* p = ParticleSystem::createWithConfig(steady(5000, 3, 40));
    // 5000 a second is about 166 births a frame, so the cap of 40 is met in the first update. The
    // 120 frames are 4 seconds, one more than a life, so the refill after deaths is covered too.
    std::size_t most = 0;
    for (int i = 0; i < 120; ++i) {
        p->update(kStep);
        most = std::max(most, p->getParticleCount());
    }
    EXPECT_EQ(most, 40u);
    EXPECT_EQ(p->getMaxParticles(), 40);
    AutoreleasePool::instance().drain();
}

TEST(Particles, StopLetsTheLivingFadeOutThenNoneRemain) {
    ParticleSystem* p = ParticleSystem::createWithConfig(steady(30, 1));
    // 20 frames are two thirds of the one-second life, so no particle has died before the stop.
    step(p, 20);
    p->stop();
    EXPECT_FALSE(p->isActive());
    const std::size_t atStop = p->getParticleCount();
    // New particles join at the back. With equal lives the youngest dies last, so back() is the
    // same particle all through the loop and its alpha can be compared from frame to frame.
    float alphaBefore = p->getParticles().back().a;
    std::size_t last = atStop;
    int frames = 0;
    for (; p->getParticleCount() > 0 && frames < 60; ++frames) {
        p->update(kStep);
        EXPECT_LE(p->getParticleCount(), last) << "no births after stop";
        last = p->getParticleCount();
        if (last > 0) {
            EXPECT_LT(p->getParticles().back().a, alphaBefore) << "the youngest keeps fading";
            alphaBefore = p->getParticles().back().a;
        }
    }
    EXPECT_EQ(p->getParticleCount(), 0u);
    EXPECT_LE(frames, 31) << "all gone within one life";
    step(p, 30);
    EXPECT_EQ(p->getParticleCount(), 0u);
    AutoreleasePool::instance().drain();
}

TEST(Particles, StartAndResetBringBirthsBack) {
    ParticleSystem* p = ParticleSystem::createWithConfig(steady(30, 10));
    step(p, 10);
    p->stop();
    // Stopped, it gives no births, and a life of 10 seconds keeps the first 10 particles in place.
    step(p, 5);
    EXPECT_EQ(p->getParticleCount(), 10u);

    p->start(); // keeps the living
    EXPECT_TRUE(p->isActive());
    step(p, 5);
    EXPECT_EQ(p->getParticleCount(), 15u);

    p->resetSystem(); // removes them
    EXPECT_EQ(p->getParticleCount(), 0u);
    EXPECT_TRUE(p->isActive());
    step(p, 3);
    EXPECT_EQ(p->getParticleCount(), 3u);
    AutoreleasePool::instance().drain();
}

TEST(Particles, FiniteDurationEndsBirthsAndRestartRunsItAgain) {
    // Births stop once the duration is used up: at 30 a second, 0.5 seconds gives 15 and one frame
    // gives 1. A duration of -1 runs on, and 0 ends the effect before its first birth.
    struct Case {
        float duration;
        bool activeAfterTwoSeconds;
        std::size_t born;
    } cases[] = {
        {-1, true, 60},
        {0.5f, false, 15},
        {1.0f / 30, false, 1},
        {0, false, 0},
    };
    for (const Case& c : cases) {
        ParticleConfig config = steady(30, 100);
        config.duration = c.duration;
        ParticleSystem* p = ParticleSystem::createWithConfig(config);
        step(p, 60);
        EXPECT_EQ(p->isActive(), c.activeAfterTwoSeconds) << "duration " << c.duration;
        EXPECT_EQ(p->getParticleCount(), c.born) << "duration " << c.duration;
        if (c.duration > 0) {
            // The reset removes the first run's particles as well as starting the duration again,
            // so the count is c.born and not twice that.
            p->resetSystem();
            step(p, 60);
            EXPECT_EQ(p->getParticleCount(), c.born) << "restarted, duration " << c.duration;
        }
    }
    AutoreleasePool::instance().drain();
}

TEST(Particles, SameSeedDrawsTheSameParticles) {
    ParticleConfig c = steady(60, 2);
    c.speed = 100;
    c.speedVariance = 50;
    c.angleVariance = 180;
    c.positionVariance = {20, 10};
    c.startColorVariance = {0.5f, 0.5f, 0.5f, 0};
    auto run = [&] {
        // Each run seeds the shared random source anew; without this the second run would go on
        // from where the first left it.
        seedRandom(7);
        ParticleSystem* p = ParticleSystem::createWithConfig(c);
        step(p, 20);
        std::vector<float> out;
        for (const auto& q : p->getParticles())
            out.insert(out.end(), {q.position.x, q.position.y, q.g});
        return out;
    };
    const std::vector<float> first = run();
    EXPECT_EQ(first, run());
    EXPECT_NE(first[0], first[3]) << "particles differ from one another";
    AutoreleasePool::instance().drain();
}

TEST(Particles, WorldSpaceLeavesATrailWhileLocalSpaceMovesAlong) {
    for (bool world : {true, false}) {
        Harness h;
        Scene* scene = Scene::create();
        Node* holder = Node::create();
        // The holder's offset adds to the emitter's own position, so in the world the emitter
        // starts at (110, 320).
        holder->setPosition(10, 20);
        scene->addChild(holder);
        ParticleConfig c = steady(30, 100);
        c.worldSpace = world;
        ParticleSystem* p = ParticleSystem::createWithConfig(c);
        p->setPosition(100, 300);
        holder->addChild(p);
        h.run(scene);
        // The director's frames drive the effect.
        EXPECT_EQ(p->getParticleCount(), 1u);
        // The move is in the holder's space: from 100 to 400, which is 110 to 410 in the world.
        p->runAction(MoveTo::create(1.0, {400, 300}));
        h.stepSeconds(1.0);

        QuadRecorder r;
        Node::drawTree(r, scene);
        ASSERT_EQ(r.quads.size(), p->getParticleCount());
        const Vec2 first = QuadRecorder::centre(r.quads.front());
        const Vec2 newest = QuadRecorder::centre(r.quads.back());
        EXPECT_NEAR(newest.x, 410, 0.01f) << (world ? "world" : "local");
        EXPECT_NEAR(newest.y, 320, 0.01f);
        if (world) {
            EXPECT_NEAR(first.x, 110, 0.01f) << "the oldest stays where it was born";
            // Stored positions are in the world here and relative to the emitter in the other
            // case, hence 110 against 0.
            EXPECT_NEAR(p->getParticles().front().position.x, 110, 0.01f);
        } else {
            EXPECT_NEAR(first.x, 410, 0.01f) << "every particle moves with the emitter";
            EXPECT_NEAR(p->getParticles().front().position.x, 0, 0.01f);
        }

        // Taken out and put back (with cleanup), it keeps running.
        p->retain();
        // The holder's hold on the effect ends here, so without the retain above it could be
        // destroyed before it is added again.
        p->removeFromParent();
        holder->addChild(p);
        p->release();
        const std::size_t before = p->getParticleCount();
        h.stepFrames(3);
        // One birth per frame again, so leaving and re-entering the tree loses neither the updates
        // nor the living particles.
        EXPECT_EQ(p->getParticleCount(), before + 3);
    }
}

TEST(Particles, QuadsCarrySizeColourAndTheEmittersOpacity) {
    ParticleConfig c = steady(30, 1);
    c.startSize = 10;
    c.endSize = 30;
    c.startColor = {1, 0.5f, 0, 1};
    c.endColor = {1, 0.5f, 0, 0};
    c.additive = true;
    ParticleSystem* p = ParticleSystem::createWithConfig(c);
    p->setOpacity(128);
    p->update(kStep);
    QuadRecorder r;
    p->draw(r, AffineTransform::identity(), p->getOpacity(), p->getColor());
    ASSERT_EQ(r.quads.size(), 1u);
    const Quad& q = r.quads[0];
    EXPECT_FLOAT_EQ(q.v[3].position.x - q.v[0].position.x, 10);
    // 0.5 × 255 = 127.5 becomes 128, and the start alpha of 1 times the opacity of 128 gives 128.
    EXPECT_EQ(q.v[0].color, (Color4B{255, 128, 0, 128}));
    EXPECT_EQ(r.modes, (std::vector<BlendMode>{BlendMode::Additive, BlendMode::Normal})) << "and back after";

    step(p, 15); // half a life on: the first particle is halfway in size and alpha
    // No beginFrame runs here, so the first draw's quad would otherwise still be at index 0.
    r.quads.clear();
    p->draw(r, AffineTransform::identity(), 255, Color3B::WHITE);
    // Halfway from 10 to 30 is 20. The alpha is halfway from 1 to 0, about 128 of 255, now that
    // the opacity passed in is full.
    EXPECT_NEAR(r.quads[0].v[3].position.x - r.quads[0].v[0].position.x, 20, 0.01f);
    EXPECT_NEAR(r.quads[0].v[0].color.a, 128, 1);
    AutoreleasePool::instance().drain();
}

TEST_F(ParticleFiles, AWellFormedFileLoadsEveryKey) {
    // The picture must exist: a missing one would log a line, and a check below wants the log
    // empty.
    writePicture("particles/star.png");
    write("particles/full.plist",
          plist(std::string(kHead) +
                "<key>emissionRate</key><real>12.5</real><key>duration</key><real>2</real>"
                "<key>lifespan</key><real>1.5</real><key>lifespanVariance</key><integer>1</integer>"
                "<key>speed</key><real>80</real><key>speedVariance</key><real>5</real>"
                "<key>angle</key><real>45</real><key>angleVariance</key><real>10</real>"
                "<key>gravity</key><array><real>1</real><real>-2</real></array>"
                "<key>startSize</key><real>8</real><key>startSizeVariance</key><real>1</real>"
                "<key>endSize</key><real>-1</real><key>endSizeVariance</key><real>0</real>"
                "<key>startColor</key><array><real>1</real><real>0.5</real><real>0.25</real><real>1</real></"
                "array>"
                "<key>startColorVariance</key><array><real>0</real><real>0</real><real>0</real><real>0.1</"
                "real></array>"
                "<key>endColor</key><array><real>0</real><real>0</real><real>1</real><real>0</real></array>"
                "<key>endColorVariance</key><array><real>0.1</real><real>0</real><real>0</real><real>0</"
                "real></array>"
                "<key>positionVariance</key><array><real>30</real><real>4</real></array>"
                "<key>rotation</key><real>15</real><key>rotationVariance</key><real>5</real>"
                "<key>spin</key><real>-90</real><key>spinVariance</key><real>9</real>"
                "<key>additive</key><true/><key>space</key><string>local</string>"
                "<key>texture</key><string>particles/star.png</string>"
                "<!-- a note --><key>comment</key><string>sparkles</string>"));
    ParticleSystem* p = ParticleSystem::create("particles/full.plist");
    ASSERT_TRUE(p->isLoaded()) << (log_.empty() ? "" : log_[0]);
    const ParticleConfig& c = p->getConfig();
    EXPECT_EQ(c.maxParticles, 50);
    EXPECT_FLOAT_EQ(c.emissionRate, 12.5f);
    EXPECT_FLOAT_EQ(c.duration, 2);
    EXPECT_FLOAT_EQ(c.lifespanVariance, 1);
    EXPECT_EQ(c.gravity, (Vec2{1, -2}));
    EXPECT_FLOAT_EQ(c.endSize, -1);
    EXPECT_FLOAT_EQ(c.startColor[2], 0.25f);
    EXPECT_FLOAT_EQ(c.startColorVariance[3], 0.1f);
    EXPECT_FLOAT_EQ(c.endColor[2], 1);
    EXPECT_FLOAT_EQ(c.endColorVariance[0], 0.1f);
    EXPECT_EQ(c.positionVariance, (Vec2{30, 4}));
    EXPECT_FLOAT_EQ(c.spin, -90);
    EXPECT_TRUE(c.additive);
    EXPECT_FALSE(c.worldSpace);
    EXPECT_EQ(c.texture, "particles/star.png");
    // An empty log also shows that the XML comment and the "comment" key are accepted without
    // complaint.
    EXPECT_TRUE(log_.empty());

    // The defaults, and the rate that keeps the maximum alive.
    write("particles/bare.plist", plist(kHead));
    // The pool alone holds this system, which lasts until the drain, so d stays good for the
    // checks below.
    const ParticleConfig& d = ParticleSystem::create("particles/bare.plist")->getConfig();
    EXPECT_FLOAT_EQ(d.emissionRate, 50);
    EXPECT_FLOAT_EQ(d.duration, -1);
    EXPECT_TRUE(d.worldSpace);
    EXPECT_FALSE(d.additive);
    EXPECT_FLOAT_EQ(d.endColor[3], 0);
    AutoreleasePool::instance().drain();
}

TEST_F(ParticleFiles, AFaultyFileLogsAndGivesAnEffectThatNeverEmits) {
    const std::string head = kHead;
    // The fault is a piece of the expected log line, not the whole of it. An empty text means no
    // file, so the case of an empty file holds a single space.
    struct Case {
        const char* name;
        std::string text; // empty: the file is not written
        const char* fault;
    } cases[] = {
        {"missing.plist", "", "no such file"},
        {"empty.plist", " ", "bad XML"},
        {"badxml.plist", "<plist><dict><key>formatVersion</key><integer>1</integer></dict>", "bad XML"},
        {"root.plist", "<dict/>", "not <plist>"},
        {"twodicts.plist", "<plist><dict/><dict/></plist>", "exactly one <dict>"},
        {"nokeys.plist", plist(""), "required key \"formatVersion\""},
        {"version.plist", plist("<key>formatVersion</key><integer>2</integer>"), "formatVersion"},
        {"nomax.plist", plist("<key>formatVersion</key><integer>1</integer>"), "maxParticles"},
        {"type.plist", plist(head + "<key>speed</key><string>fast</string>"), "\"speed\" needs a number"},
        {"text.plist", plist(head + "<key>speed</key><real>fast</real>"), "not a number"},
        {"flag.plist", plist(head + "<key>additive</key><integer>1</integer>"), "<true/> or <false/>"},
        {"whole.plist",
         plist("<key>formatVersion</key><integer>1</integer><key>maxParticles</key><real>2.5</real>"),
         "whole number"},
        {"arity.plist", plist(head + "<key>gravity</key><array><real>1</real></array>"), "needs 2 numbers"},
        {"colour.plist",
         plist(head +
               "<key>endColor</key><array><real>1</real><real>1</real><real>2</real><real>1</real></array>"),
         "outside 0 to 1"},
        {"range.plist", plist(head + "<key>emissionRate</key><real>-3</real>"), "outside"},
        {"toomany.plist",
         plist("<key>formatVersion</key><integer>1</integer><key>maxParticles</key><integer>"
               "20000</integer>"),
         "outside 1 to 10000"},
        {"duration.plist", plist(head + "<key>duration</key><real>-2</real>"), "duration"},
        {"space.plist", plist(head + "<key>space</key><string>screen</string>"), "\"space\""},
        {"unknown.plist", plist(head + "<key>speeed</key><real>1</real>"), "unknown key \"speeed\""},
        {"twice.plist", plist(head + "<key>speed</key><real>1</real><key>speed</key><real>2</real>"),
         "twice"},
        {"novalue.plist", plist(head + "<key>speed</key>"), "has no value"},
        {"nokey.plist", plist(head + "<real>1</real>"), "without a <key>"},
    };
    for (const Case& c : cases) {
        const std::string file = std::string("particles/") + c.name;
        if (!c.text.empty()) write(file, c.text);
        // Cleared so that the exact count of one line belongs to this file alone.
        log_.clear();
        ParticleSystem* p = ParticleSystem::create(file);
        ASSERT_NE(p, nullptr) << c.name;
        EXPECT_FALSE(p->isLoaded()) << c.name;
        ASSERT_EQ(log_.size(), 1u) << c.name;
        EXPECT_NE(log_[0].find(file), std::string::npos) << log_[0];
        EXPECT_NE(log_[0].find(c.fault), std::string::npos) << c.name << ": " << log_[0];
        // Neither a reset nor a start may wake a system that did not load.
        p->resetSystem();
        p->start();
        step(p, 30);
        EXPECT_EQ(p->getParticleCount(), 0u) << c.name;
        EXPECT_FALSE(p->isActive()) << c.name;
    }
    AutoreleasePool::instance().drain();
}

TEST_F(ParticleFiles, TheFilesPictureIsOnEveryParticle) {
    writePicture("particles/dot.png");
    struct Case {
        const char* picture;
        bool placeholder;
        std::size_t logLines; // the picture loader's own line for a missing picture
    } cases[] = {{"particles/dot.png", false, 0}, {"particles/nothere.png", true, 1}};
    for (const Case& c : cases) {
        write("particles/pic.plist",
              plist(std::string(kHead) + "<key>texture</key><string>" + c.picture + "</string>"));
        log_.clear();
        ParticleSystem* p = ParticleSystem::create("particles/pic.plist");
        EXPECT_TRUE(p->isLoaded()) << c.picture << " is no fault of the effect";
        ASSERT_NE(p->getTexture(), nullptr) << c.picture;
        EXPECT_EQ(p->getTexture()->isPlaceholder(), c.placeholder) << c.picture;
        EXPECT_EQ(log_.size(), c.logLines) << c.picture;
        step(p, 3);
        QuadRecorder r;
        p->draw(r, AffineTransform::identity(), 255, Color3B::WHITE);
        EXPECT_EQ(r.textures, std::vector<const Texture*>(p->getParticleCount(), p->getTexture()))
            << c.picture;
    }
    AutoreleasePool::instance().drain();
}

TEST_F(ParticleFiles, OnScreenAParticleCoversOrAddsToWhatIsBehindIt) {
    files_.write("red.png", 400, 400, {255, 0, 0, 255});
    files_.write("particles/blob.png", 8, 8, {255, 255, 255, 255});
    for (bool additive : {false, true}) {
        Harness h;
        std::unique_ptr<SdlRenderer> screen = SdlRenderer::createHeadless(960, 640);
        ASSERT_NE(screen, nullptr);
        Director::instance().setRenderer(screen.get());
        Scene* scene = Scene::create();
        Sprite* back = Sprite::create("red.png");
        back->setPosition(480, 320);
        scene->addChild(back);
        // The cap of 1 leaves a single particle in the middle, 100 wide, from x 430 to 530. Its
        // start and end colours are equal, so its age cannot change the blue.
        ParticleConfig c = steady(30, 100, 1);
        c.startSize = 100;
        c.startColor = c.endColor = {0, 0, 1, 1};
        c.additive = additive;
        c.texture = "particles/blob.png";
        ParticleSystem* p = ParticleSystem::createWithConfig(c);
        p->setPosition(480, 320);
        scene->addChild(p);
        h.run(scene); // one frame: the particle is born and drawn

        auto at = [&](int x, int y) { // design point; output rows run from the top
            SDL_Surface* s = screen->surface();
            Uint32 v;
            // Design y runs up and rows run down, so y = 320 is row 640 - 320 = 320. memcpy reads
            // the four bytes without assuming alignment.
            std::memcpy(&v, static_cast<const std::uint8_t*>(s->pixels) + (640 - y) * s->pitch + x * 4, 4);
            Color4B out;
            SDL_GetRGBA(v, s->format, &out.r, &out.g, &out.b, &out.a);
            return out;
        };
        const Color4B centre = at(480, 320);
        // Adding pure blue to pure red keeps the red at 255; covering replaces it with 0.
        EXPECT_EQ(centre.r, additive ? 255 : 0) << (additive ? "added" : "covered");
        EXPECT_EQ(centre.b, 255);
        // 560 is 80 from the centre, past the particle's half width of 50 but within the picture's
        // 200.
        EXPECT_EQ(at(560, 320).r, 255) << "beyond the particle the picture shows";
        EXPECT_EQ(at(560, 320).b, 0);
        // The director holds a raw pointer, and screen is destroyed before the harness because it
        // was declared later, so the pointer has to be cleared first.
        Director::instance().setRenderer(nullptr);
    }
}
