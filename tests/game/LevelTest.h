#pragma once
// What the level tests share: the harness on the generated assets, nodes named by their path
// below the level's root, the sound log, timelines and frame-exact checks.

#include "common/SettingsKeys.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scenefile/Timeline.h"
#include "engine/storage/SettingsStore.h"
#include "tests/game/GameHarness.h"
#include "tests/game/Lookups.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace tg {

class LevelTest : public ::testing::Test {
protected:
    // Paths are taken below root ("GameLayer/Root/"), unless they start with layerName: those
    // are whole paths.
    explicit LevelTest(std::string root, std::string layerName = "")
        : root_(std::move(root)), layerName_(std::move(layerName)) {}

    GameHarness h;
    SettingsStore& store = SettingsStore::instance();

    std::string pathOf(const std::string& below) const {
        return !layerName_.empty() && below.rfind(layerName_, 0) == 0 ? below : root_ + below;
    }
    Node* node(const std::string& below) const {
        Node* n = h.find(pathOf(below));
        EXPECT_NE(n, nullptr) << below;
        return n;
    }
    Sprite* sprite(const std::string& below) const { return dynamic_cast<Sprite*>(node(below)); }
    // The full path of the picture the sprite shows ("" for none).
    std::string picture(const std::string& below) const {
        Sprite* s = sprite(below);
        return s && s->getTexture() ? s->getTexture()->getPath() : "";
    }
    Vec2 centre(const std::string& below) const { return h.centreOf(pathOf(below)); }
    void tap(const std::string& below) { h.tap(centre(below)); }

    // Plays of the sound file so far.
    int sounds(const std::string& file) const {
        return countStartingWith(h.soundLog(), "playEffect " + file + " ");
    }
    int stops() const { return countEqual(h.soundLog(), "stopAllEffects"); }
    // Whether the levels' touch gate is open.
    bool gateOpen() const { return store.getBool(keys::touchState, true); }

    // Whether the timeline's last play is the named animation of its file.
    static bool playing(const Timeline& t, const std::string& animation) {
        const AnimationInfo* info = t.getAnimationInfo(animation);
        return info && t.getStartFrame() == info->startIndex && t.getEndFrame() == info->endIndex;
    }

    // Steps to one frame before `seconds` after the start of `frame` (the frames stepped so far)
    // and checks that `happened` does not hold yet, then one frame on and checks that it does.
    void expectAt(int& frame, double seconds, const std::function<bool()>& happened,
                  const std::string& what) {
        const int at = Harness::framesFor(seconds);
        ASSERT_GT(at, frame) << what;
        h.stepFrames(at - 1 - frame);
        EXPECT_FALSE(happened()) << what << " already one frame before " << seconds << " s";
        h.stepFrames(1);
        EXPECT_TRUE(happened()) << what << " at " << seconds << " s (frame " << at << ")";
        frame = at;
    }

    // Steps frames until pred holds (at most seconds): the frames it took, or -1 when it never did.
    template <class Pred> int stepUntil(Pred pred, double seconds = 30) {
        for (int f = 0; f <= Harness::framesFor(seconds); ++f) {
            if (pred()) return f;
            h.stepFrames(1);
        }
        return -1;
    }
    template <class Pred> bool reaches(Pred pred, double seconds = 30) {
        return stepUntil(pred, seconds) >= 0;
    }

    // The particle effect made from file among layer's children, or nullptr.
    static ParticleSystem* effectOf(const Node* layer, const std::string& file) {
        for (Node* child : layer->getChildren())
            if (auto* p = dynamic_cast<ParticleSystem*>(child); p && p->getFile() == file) return p;
        return nullptr;
    }

private:
    std::string root_, layerName_;
};

// A moment of a first-visit intro at which the player touches the popup to skip it.
struct SkipCase {
    const char* name;
    double at; // seconds after the entry
};

inline void PrintTo(const SkipCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace tg
