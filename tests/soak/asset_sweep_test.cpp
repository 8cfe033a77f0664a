// The damage sweep: one asset of the generated tree at a time (scene files, particle files,
// pictures, sounds) is cut in half, emptied or replaced by random bytes of the same length, and
// the autoplay (platform/shared/autoplay) is played through the desktop host headless from the
// launch up to the end of the first stretch that opens that file. Every run must end without a
// crash, a hang or a sanitizer report, and a file the game could not use must be named in the log.
//
// Each run is a child process, so a crash is counted instead of ending the sweep. Which stretch
// opens which file is found first by an undamaged playthrough watched with inotify. Frames are
// walked and handed to a renderer that draws nothing (the walk, the transforms and every picture
// lookup happen as in a window; the pixels are skipped) and sounds go through the real mixer on
// SDL's dummy driver, so every sound file is decoded.
//
// The test command sweeps a small sample; the long form sweeps every file (docs/reliability.md):
//   TG_SWEEP_FILES=all build/release/tests/asset_sweep_test
#include "app/AppDelegate.h"
#include "bridge/BridgeCommands.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/sdl/SdlAudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/scenario/ScenarioCommands.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/SettingsStore.h"
#include "platform/shared/GameAutoplay.h"
#include "platform/desktop/Host.h"
#include "tests/harness/Environment.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A run that takes longer than this (wall clock) has hung.
constexpr unsigned kRunSeconds = 300;
// A child run's exit code: the host's, with this bit when a damaged file was not named in the log.
constexpr int kUnnamedBit = 16;
constexpr int kExitSetup = 32;

// How one damaged run ended.
struct Outcome {
    std::string crash; // "" when the run ended normally
    bool named = false;
    bool failedStep = false; // a step found no node the damaged file would have held: not a fault
};

struct Tally {
    int runs = 0, crashes = 0, named = 0, failedSteps = 0;
    void add(const Outcome& outcome, const std::string& what, bool mustBeNamed) {
        ++runs;
        if (!outcome.crash.empty()) {
            ++crashes;
            ADD_FAILURE() << what << ": the run ended with " << outcome.crash;
            return;
        }
        if (outcome.named) ++named;
        if (outcome.failedStep) ++failedSteps;
        if (mustBeNamed) {
            EXPECT_TRUE(outcome.named) << what << ": the file was not named in the log";
        }
    }
};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

enum class Damage { Truncated, Emptied, Random };
constexpr Damage kDamages[] = {Damage::Truncated, Damage::Emptied, Damage::Random};
const char* nameOf(Damage d) {
    return d == Damage::Truncated ? "truncated" : d == Damage::Emptied ? "emptied" : "random";
}

// Files named in the issue that first showed the fault: always in the sample.
const char* const kAlwaysSwept[] = {"scenes/DressUpChangeDress.csb", "Armatures/DressUpGirl1.csb",
                                    "Armatures/MakeUpGirl.csb"};
// Files of each kind the sample adds by seed, and its mixed playthroughs; fewer under the
// sanitizers, where a run takes several times longer.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSampledPerKind = 1;
constexpr long kSampledMixed = 1;
#else
constexpr int kSampledPerKind = 2;
constexpr long kSampledMixed = 2;
#endif

struct Stretch {
    std::string name;
    std::string text;
};

// The autoplay cut back into its stretches (the embedded script marks each "# --- name").
std::vector<Stretch> stretches() {
    std::vector<Stretch> out;
    std::istringstream lines(tg::host::gameAutoplayScript());
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("# --- ", 0) == 0) {
            out.push_back({line.substr(6), ""});
        } else if (!out.empty()) {
            out.back().text += line + "\n";
        }
    }
    return out;
}

// Draws nothing; a kept frame (the photo's capture) is a blank picture of the frame's size.
class BlankRenderer : public tg::Renderer {
public:
    void beginFrame() override {}
    void drawQuad(const tg::Texture*, const tg::Quad&) override {}
    void endFrame() override { kept_ = keep_, keep_ = false; }
    void keepNextFrame() override { keep_ = true; }
    bool takeKeptFrame(tg::Image& out) override {
        if (!kept_) return false;
        kept_ = false;
        out.width = 960, out.height = 640;
        out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 128);
        return true;
    }

private:
    bool keep_ = false, kept_ = false;
};

std::string envText(const char* name) {
    const char* text = std::getenv(name);
    return text ? text : "";
}

bool swept(const fs::path& file) {
    const std::string ext = file.extension().string();
    return ext == ".csb" || ext == ".plist" || ext == ".png" || ext == ".mp3";
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string damaged(const std::string& original, Damage damage, std::uint32_t seed) {
    switch (damage) {
    case Damage::Truncated:
        return original.substr(0, original.size() / 2);
    case Damage::Emptied:
        return "";
    case Damage::Random:
        break;
    }
    std::mt19937 random(seed);
    std::string bytes(std::max<std::size_t>(original.size(), 1), '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xff);
    return bytes;
}

// Watches every folder of the tree for files being opened.
class OpenWatch {
public:
    explicit OpenWatch(const fs::path& tree) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        watch(tree);
        for (const auto& entry : fs::recursive_directory_iterator(tree))
            if (entry.is_directory()) watch(entry.path());
    }
    ~OpenWatch() { ::close(fd_); }
    bool ok() const { return fd_ >= 0; }
    // The files opened since the last call, as paths in the tree.
    std::set<std::string> opened() {
        std::set<std::string> out;
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && folders_.count(event->wd))
                    out.insert((folders_[event->wd] / event->name).lexically_normal().string());
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return out;
    }

private:
    void watch(const fs::path& folder) {
        const int wd = inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
        if (wd >= 0) folders_[wd] = folder;
    }
    int fd_;
    std::map<int, fs::path> folders_;
};

// Plays the autoplay's first `through` + 1 stretches on tree headless, in this process; between
// stretches calls mark(index of the stretch that starts). Answers the host's exit code.
int play(const fs::path& tree, const fs::path& data, std::size_t through,
         const std::function<void(std::size_t)>& mark) {
    static BlankRenderer blank;
    ::setenv("TWIRLGALA_ASSETS", tree.c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    bridge::addScenarioCommands();
    tg::ScenarioCommands::instance().add("sweep-setup", "sweep-setup", [](const std::vector<std::string>&) {
        tg::Director::instance().setRenderer(&blank);
        std::unique_ptr<tg::SdlAudioPlayer> mixer = tg::SdlAudioPlayer::open();
        if (!mixer) return std::string("the dummy audio driver did not open");
        tg::AudioPlayer::install(std::move(mixer));
        return std::string();
    });
    tg::ScenarioCommands::instance().add("sweep-stretch", "sweep-stretch N",
                                         [&](const std::vector<std::string>& a) {
                                             if (mark && !a.empty()) mark(std::stoul(a[0]));
                                             return std::string();
                                         });
    const std::vector<Stretch> all = stretches();
    std::string script = "sweep-setup\n";
    for (std::size_t i = 0; i <= through && i < all.size(); ++i)
        script += "sweep-stretch " + std::to_string(i) + "\n" + all[i].text;
    script += "sweep-stretch " + std::to_string(std::min(through + 1, all.size())) + "\n";

    tg::desktop::Options options;
    options.headless = true;
    options.autoplay = true;
    options.dataDir = data.string();
    std::ostringstream out;
    AppDelegate app;
    tg::desktop::Host host(options, out);
    host.setAutoplayScript(script);
    return host.run(app);
}

// Runs body in a child process bounded by kRunSeconds; answers its wait status.
template <class Body> int inChild(Body body) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(kRunSeconds);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

class AssetSweep : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tg-sweep-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        work_ = pattern;
        tree_ = work_ / "assets";
        fs::copy(TG_ASSETS_DIR, tree_, fs::copy_options::recursive);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(work_, ec);
    }

    // The first stretch that opens each file of the tree (by path in the tree).
    std::map<std::string, std::size_t> firstUse() {
        const fs::path list = work_ / "uses.txt";
        const int status = inChild([&] {
            tg::setLogSink([](tg::LogLevel, const std::string&) {});
            OpenWatch watch(tree_);
            if (!watch.ok()) return kExitSetup;
            std::ofstream out(list);
            std::size_t current = 0;
            const int code = play(tree_, work_ / "data-undamaged", stretches().size(), [&](std::size_t next) {
                for (const std::string& file : watch.opened())
                    out << current << ' ' << file << '\n';
                current = next;
            });
            out.flush();
            return code;
        });
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the undamaged playthrough failed: " << status;
        std::map<std::string, std::size_t> uses;
        std::ifstream in(list);
        std::size_t stretch = 0;
        for (std::string file; in >> stretch && std::getline(in >> std::ws, file);)
            uses.emplace(fs::relative(file, tree_).string(), stretch);
        return uses;
    }

    // Plays the stretches up to through on the tree as it is now, in a child; whether the log
    // named each of names (warnings and errors).
    Outcome playDamaged(std::size_t through, const std::vector<std::string>& names) {
        const fs::path data = work_ / "data";
        fs::remove_all(data);
        const int status = inChild([&] {
            bool named = true;
            std::vector<bool> seen(names.size(), false);
            tg::setLogSink([&](tg::LogLevel level, const std::string& line) {
                if (level < tg::LogLevel::Warning) return;
                for (std::size_t i = 0; i < names.size(); ++i)
                    if (line.find(names[i]) != std::string::npos) seen[i] = true;
            });
            const int code = play(tree_, data, through, {});
            tg::setLogSink({});
            for (bool s : seen)
                named = named && s;
            return code | (named ? 0 : kUnnamedBit);
        });
        Outcome outcome;
        if (WIFSIGNALED(status)) {
            outcome.crash = "signal " + std::to_string(WTERMSIG(status));
            return outcome;
        }
        const int code = WEXITSTATUS(status) & ~kUnnamedBit;
        outcome.named = (WEXITSTATUS(status) & kUnnamedBit) == 0;
        outcome.failedStep = code == tg::desktop::kExitFailed;
        if (code != 0 && code != tg::desktop::kExitFailed)
            outcome.crash = "exit " + std::to_string(WEXITSTATUS(status));
        return outcome;
    }

    fs::path work_, tree_;
};

TEST_F(AssetSweep, EveryDamagedFileIsNamedAndNeverEndsTheGame) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Stretch> all = stretches();
    ASSERT_GT(all.size(), 2u);
    const std::map<std::string, std::size_t> uses = firstUse();
    ASSERT_FALSE(uses.empty());

    // What to sweep: every file the autoplay opens, or the sample.
    std::vector<std::string> files, unused;
    for (const auto& entry : fs::recursive_directory_iterator(tree_)) {
        if (!entry.is_regular_file() || !swept(entry.path())) continue;
        const std::string rel = fs::relative(entry.path(), tree_).string();
        (uses.count(rel) ? files : unused).push_back(rel);
    }
    std::sort(files.begin(), files.end());
    const bool everything = envText("TG_SWEEP_FILES") == "all";
    const auto seed = static_cast<std::uint32_t>(tg::envNumber("TG_SWEEP_SEED", 20261226));
    if (!everything) {
        std::vector<std::string> sample(std::begin(kAlwaysSwept), std::end(kAlwaysSwept));
        for (const char* kind : {".csb", ".plist", ".png", ".mp3"}) {
            std::vector<std::string> ofKind;
            for (const std::string& f : files)
                if (fs::path(f).extension() == kind &&
                    std::find(sample.begin(), sample.end(), f) == sample.end())
                    ofKind.push_back(f);
            std::shuffle(ofKind.begin(), ofKind.end(), std::mt19937(seed));
            for (std::size_t i = 0; i < ofKind.size() && i < kSampledPerKind; ++i)
                sample.push_back(ofKind[i]);
        }
        for (const std::string& f : sample)
            ASSERT_TRUE(uses.count(f)) << f << " is no longer opened by the autoplay";
        files = sample;
    }
    // TG_SWEEP_SHARD=i/n: the i-th of n interleaved parts (for running the long form in parallel).
    const std::string shard = envText("TG_SWEEP_SHARD");
    std::size_t shardIndex = 0, shardCount = 1;
    if (const auto slash = shard.find('/'); slash != std::string::npos) {
        shardIndex = std::stoul(shard.substr(0, slash));
        shardCount = std::max<std::size_t>(std::stoul(shard.substr(slash + 1)), 1);
        std::vector<std::string> part;
        for (std::size_t i = shardIndex; i < files.size(); i += shardCount)
            part.push_back(files[i]);
        files = part;
    }
    std::printf(
        "sweep: %zu files of %zu the autoplay opens (%zu in the tree it never opens), %zu damages each\n",
        files.size(), uses.size(), unused.size(), std::size(kDamages));

    Tally tally;
    for (std::size_t n = 0; n < files.size(); ++n) {
        const std::string& rel = files[n];
        const fs::path file = tree_ / rel;
        const std::size_t stretch = uses.at(rel);
        const std::string original = readBytes(file);
        for (Damage damage : kDamages) {
            writeBytes(file, damaged(original, damage, seed + static_cast<std::uint32_t>(n)));
            const std::string name = fs::path(rel).filename().string();
            const Outcome outcome = playDamaged(stretch, {name});
            const std::string what = rel + " " + nameOf(damage) + " (up to " + all[stretch].name + ")";
            // A sound cut in half is still a sound: its first half plays, and nothing needs saying.
            const bool mustBeNamed = !(damage == Damage::Truncated && fs::path(rel).extension() == ".mp3");
            tally.add(outcome, what, mustBeNamed);
        }
        writeBytes(file, original);
    }
    std::printf("sweep: %zu files x %zu damages = %d runs in %.0f s: crashes %d, named %d, not named %d "
                "(cut sounds, which still play), runs with a failed step %d\n",
                files.size(), std::size(kDamages), tally.runs, secondsSince(start), tally.crashes,
                tally.named, tally.runs - tally.crashes - tally.named, tally.failedSteps);

    // Mixed damage: a tenth of the files at once, half of them cut in half and half swapped in
    // pairs, through the whole autoplay.
    const long mixedRuns = tg::envNumber("TG_SWEEP_MIXED", everything ? 20 : kSampledMixed);
    Tally mixed;
    std::vector<std::string> pool;
    for (const auto& [rel, stretch] : uses)
        if (swept(rel)) pool.push_back(rel);
    long mixedPlayed = 0;
    for (long run = 0; run < mixedRuns; ++run) {
        if (static_cast<std::size_t>(run) % shardCount != shardIndex) continue;
        ++mixedPlayed;
        std::mt19937 random(seed + 1000003u * static_cast<std::uint32_t>(run + 1));
        std::vector<std::string> chosen = pool;
        std::shuffle(chosen.begin(), chosen.end(), random);
        chosen.resize(chosen.size() / 10 & ~std::size_t(1));
        std::map<std::string, std::string> originals;
        for (const std::string& rel : chosen)
            originals[rel] = readBytes(tree_ / rel);
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            if (i < chosen.size() / 2)
                writeBytes(tree_ / chosen[i], damaged(originals[chosen[i]], Damage::Truncated, 0));
            else
                writeBytes(tree_ / chosen[i], originals[chosen[i ^ 1]]); // pairs of the second half
        }
        const Outcome outcome = playDamaged(all.size() - 1, {});
        mixed.add(outcome,
                  "mixed run " + std::to_string(run + 1) + " (" + std::to_string(chosen.size()) + " files)",
                  false);
        for (const auto& [rel, bytes] : originals)
            writeBytes(tree_ / rel, bytes);
    }
    if (mixedPlayed > 0)
        std::printf(
            "sweep: %ld whole playthroughs with a tenth of the files damaged at once: crashes %d, runs "
            "with a failed step %d\n",
            mixedPlayed, mixed.crashes, mixed.failedSteps);
    EXPECT_EQ(tally.crashes + mixed.crashes, 0);
}

} // namespace
