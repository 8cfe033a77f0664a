// What the desktop host draws over the game: the grown-ups' question before a link, the video
// stand-in, the banner stand-in; and the link opener behind the question.
#include "platform/desktop/LinkOpener.h"
#include "platform/desktop/Overlays.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Png.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "tests/harness/Harness.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <thread>

namespace tg::desktop {
namespace {

namespace fs = std::filesystem;

// Gives each test its own Overlays and points the shared FileUtils at the game's assets. TearDown
// resets FileUtils because it is one instance for the whole process.
class OverlaysTest : public ::testing::Test {
protected:
    void SetUp() override { FileUtils::instance().setDefaultRoot(TG_ASSETS_DIR); }
    void TearDown() override { FileUtils::instance().reset(); }

    // Both halves must be claimed by the overlay, even when the press itself closes it. Use it
    // only while something is showing, or the first check fails.
    void tap(Vec2 p) {
        EXPECT_TRUE(overlays_.touch(TouchPhase::Began, p));
        EXPECT_TRUE(overlays_.touch(TouchPhase::Ended, p));
    }
    // Presses the tens key, then the units key: 42 becomes 4 and 2. The number must be below 100,
    // as number / 10 has to name a single key.
    void type(int number) {
        tap(Overlays::keyCentre(number / 10));
        tap(Overlays::keyCentre(number % 10));
    }
    // Works from the question showing now, so after a wrong answer it gives the product of the new
    // one.
    int answer() const { return overlays_.question().first * overlays_.question().second; }

    Overlays overlays_{7};
};

TEST_F(OverlaysTest, TheQuestionPassesOnlyWhenAnsweredRight) {
    // Both callbacks count into the same variable, so the final count of 1 also shows that the
    // refused second request was never kept and run later.
    int passed = 0;
    ASSERT_TRUE(overlays_.askGate([&] { ++passed; }));
    EXPECT_FALSE(overlays_.askGate([&] { ++passed; })) << "one question at a time";
    const auto [a, b] = overlays_.question();
    EXPECT_GE(a, 4);
    EXPECT_LE(b, 9);

    // A wrong answer: a new question, nothing opens. Taps beside the keys type nothing.
    tap({40, 600});
    EXPECT_EQ(overlays_.typed(), "");
    // Picks a number that is sure to be wrong: 99, or 98 should the answer be 99 itself.
    type(answer() == 99 ? 98 : 99);
    EXPECT_EQ(passed, 0);
    EXPECT_EQ(overlays_.showing(), Overlays::Showing::Gate);
    EXPECT_EQ(overlays_.typed(), "");

    // The wrong answer replaced the question, so the digits are worked out afresh. One digit alone
    // only appears as typed text.
    tap(Overlays::keyCentre(answer() / 10));
    EXPECT_EQ(overlays_.typed(), std::to_string(answer() / 10));
    // The second digit submits the answer; there is no confirm key to press.
    tap(Overlays::keyCentre(answer() % 10));
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(overlays_.showing(), Overlays::Showing::None);
    // The game has its touches back.
    EXPECT_FALSE(overlays_.touch(TouchPhase::Began, Overlays::keyCentre(1)));
}

TEST_F(OverlaysTest, CancelAndTheBackKeyCloseTheQuestion) {
    int passed = 0;
    overlays_.askGate([&] { ++passed; });
    tap(Overlays::kCancelCentre);
    EXPECT_EQ(overlays_.showing(), Overlays::Showing::None);
    EXPECT_FALSE(overlays_.back()) << "with nothing up the back key is the game's";
    overlays_.askGate([&] { ++passed; });
    EXPECT_TRUE(overlays_.back());
    EXPECT_EQ(overlays_.showing(), Overlays::Showing::None);
    EXPECT_EQ(passed, 0);
}

// A touch begun on the game stays the game's; one begun on the question is the question's to
// its end, even once the question has closed.
TEST_F(OverlaysTest, TouchesBelongWhereTheyBegan) {
    // Nothing is showing yet, so this touch belongs to the game. The Moved and Ended below still
    // do, although the question has opened in between.
    EXPECT_FALSE(overlays_.touch(TouchPhase::Began, {100, 100}));
    overlays_.askGate([] {});
    EXPECT_FALSE(overlays_.touch(TouchPhase::Moved, {100, 110}));
    EXPECT_FALSE(overlays_.touch(TouchPhase::Ended, {100, 110}));
    EXPECT_TRUE(overlays_.touch(TouchPhase::Began, Overlays::kCancelCentre));
    // The press alone closes the question, so the Ended that follows arrives with nothing showing
    // and must still be claimed.
    EXPECT_EQ(overlays_.showing(), Overlays::Showing::None);
    EXPECT_TRUE(overlays_.touch(TouchPhase::Ended, Overlays::kCancelCentre));
}

TEST_F(OverlaysTest, TheVideoCanBeFinishedOnlyAtItsEnd) {
    int finished = 0;
    overlays_.playVideo([&] { ++finished; });
    EXPECT_TRUE(overlays_.holdsSound());
    EXPECT_TRUE(overlays_.back()) << "the back key does not skip it";
    EXPECT_FALSE(overlays_.askGate([] {})) << "no question over a video";
    // 149 steps of 1/30 s come to about 4.97 s, just short of the end. The single step after the
    // early tap makes it 5 s, and only then does Done work.
    for (int i = 0; i < 149; ++i)
        overlays_.advance(1.0 / 30);
    // The tap is still claimed by the video, so the game underneath does not get it, but it has no
    // effect yet.
    tap(Overlays::kDoneCentre);
    EXPECT_EQ(finished, 0) << "Done is not there before the end";
    overlays_.advance(1.0 / 30);
    tap(Overlays::kDoneCentre);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(overlays_.showing(), Overlays::Showing::None);
    EXPECT_FALSE(overlays_.holdsSound());
}

// The pictures over a game frame, as a player sees them (written for a look when
// TG_OVERLAY_PICTURES names a folder).
TEST_F(OverlaysTest, DrawsOverTheFrame) {
    auto renderer = SdlRenderer::createHeadless(960, 640);
    ASSERT_TRUE(renderer);
    // pitch is the length of a row in bytes and may include padding, so it is divided by 4 to
    // count in 32-bit pixels. With a pitch of 3840, the pixel (480, 20) is at index 20 * 960 + 480
    // = 19680. The mask drops the top byte and leaves the three colour bytes.
    const auto pixelAt = [&](int x, int y) {
        const SDL_Surface* s = renderer->surface();
        return static_cast<const std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x] & 0xffffff;
    };
    // Paints the whole frame in one flat colour and then the overlays on top, so a pixel that
    // still has that colour was not touched by an overlay. Each call starts a new frame.
    const auto frame = [&](const char* name) {
        renderer->beginFrame();
        Quad ground;
        // The corners go left to right, the y = 0 pair first and the y = 640 pair second, not
        // around the edge.
        const Vec2 corners[4] = {{0, 0}, {960, 0}, {0, 640}, {960, 640}};
        for (int i = 0; i < 4; ++i)
            ground.v[i] = {corners[i], {0, 0}, Color4B{120, 200, 120, 255}};
        renderer->drawQuad(nullptr, ground);
        overlays_.draw(*renderer, {960, 640}, 640);
        renderer->endFrame();
        if (const char* folder = std::getenv("TG_OVERLAY_PICTURES")) {
            // The converted surface is a separate copy that belongs to this block, hence the free
            // after writing.
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(renderer->surface(), SDL_PIXELFORMAT_RGBA32, 0);
            std::string error;
            writePng(std::string(folder) + "/" + name + ".png",
                     static_cast<const std::uint8_t*>(rgba->pixels), rgba->w, rgba->h, 1, error);
            SDL_FreeSurface(rgba);
        }
    };
    // The colour of the ground quad as a number: 120 is 0x78 and 200 is 0xc8.
    const std::uint32_t ground = 0x78c878;
    frame("none");
    EXPECT_EQ(pixelAt(480, 20), ground);
    // The strip is 64 high, so the sample at y = 30 falls inside it and the one at y = 70 just
    // below.
    overlays_.setBanner(64);
    frame("banner");
    EXPECT_NE(pixelAt(480, 30), ground) << "the strip at the top";
    EXPECT_EQ(pixelAt(480, 70), ground) << "below the strip the game";
    // A height of 0 takes the banner away, so the next pictures show the question and the video
    // alone.
    overlays_.setBanner(0);
    overlays_.askGate([] {});
    // One digit is typed so that the picture shows a half-entered answer.
    tap(Overlays::keyCentre(answer() / 10));
    frame("gate");
    EXPECT_NE(pixelAt(20, 20), ground) << "the veil";
    // The question has to be closed before the video takes its place.
    overlays_.back();
    overlays_.playVideo([] {});
    // 90 steps are 3 s, in the middle of the video. The 90 after the next picture bring it to 6 s,
    // past the end, so the last picture shows the finished state.
    for (int i = 0; i < 90; ++i)
        overlays_.advance(1.0 / 30);
    frame("video");
    EXPECT_NE(pixelAt(20, 620), ground);
    for (int i = 0; i < 90; ++i)
        overlays_.advance(1.0 / 30);
    frame("video-end");
}

// Web addresses pass through unchanged, and the store's search and details links are rewritten
// with their query kept. The remaining rows give an empty string, which stands for no address to
// open: other schemes, other store links, a word that looks like an option, and text with a space
// or line break in it.
TEST(LinkOpener, StoreAddressesBecomeTheStoresWebPages) {
    const struct {
        const char* url;
        const char* address;
    } cases[] = {
        {"market://search?q=pub:Mopsalt", "https://play.google.com/store/search?q=pub:Mopsalt"},
        {"market://details?id=co.mopsalt.twirlgala",
         "https://play.google.com/store/apps/details?id=co.mopsalt.twirlgala"},
        {"https://x.org/?a=1&b=2", "https://x.org/?a=1&b=2"},
        {"http://x.org/", "http://x.org/"},
        {"market://other", ""},
        {"file:///etc/passwd", ""},
        {"--help", ""},
        {"https://x.org/a b", ""},
        {"http://a\nb", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinkOpener::webAddressFor(c.url), c.address) << c.url;
}

// A stand-in xdg-open found first on PATH shows what SDL_OpenURL runs: only after the question,
// and the store's web address, as one argument.
TEST(LinkOpener, OpensTheWebAddressOnlyOnceTheQuestionIsAnswered) {
    Harness h;
    FileUtils::instance().setDefaultRoot(TG_ASSETS_DIR);
    const std::string bin = h.writablePath() + "bin/";
    const std::string out = h.writablePath() + "args.txt";
    fs::create_directories(bin);
    std::ofstream(bin + "xdg-open") << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out << ".part'\nmv '"
                                    << out << ".part' '" << out << "'\n";
    // Without the execute bit the search along PATH would not run this file.
    chmod((bin + "xdg-open").c_str(), 0755);
    // Copied into a string, because the pointer from getenv may no longer hold the old value after
    // setenv.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin + ":" + oldPath).c_str(), 1);

    Overlays overlays(3);
    LinkOpener opener(overlays);
    // A refused link must not leave a question up, or the next open would be turned down as well.
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    ASSERT_TRUE(opener.open("market://search?q=pub:Mopsalt"));
    EXPECT_FALSE(opener.open("https://x.org/")) << "one question at a time";
    overlays.back();
    // A script started by mistake would run in another process, so it gets a moment to write its
    // file before the absence is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(out)) << "cancelled: nothing opens";

    ASSERT_TRUE(opener.open("market://search?q=pub:Mopsalt"));
    const int answer = overlays.question().first * overlays.question().second;
    for (int digit : {answer / 10, answer % 10}) {
        overlays.touch(TouchPhase::Began, Overlays::keyCentre(digit));
        overlays.touch(TouchPhase::Ended, Overlays::keyCentre(digit));
    }
    // Waits for the other process for at most 500 * 10 ms = 5 s, and stops as soon as the file is
    // there.
    for (int i = 0; i < 500 && !fs::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    setenv("PATH", oldPath.c_str(), 1);
    std::ifstream in(out);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              "1|https://play.google.com/store/search?q=pub:Mopsalt");
    FileUtils::instance().reset();
}

} // namespace
} // namespace tg::desktop
