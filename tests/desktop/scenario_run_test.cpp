// A scenario played end to end on the demo scene, headless, as `twirlgala --headless --script`.

#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Png.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "examples/demo/DemoApplication.h"
#include "platform/desktop/Host.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tg::desktop {
namespace {

namespace fs = std::filesystem;

// The result of one played script. The exit code stays -1 until the host returns one, lines holds
// the host's output parsed line by line, and report is filled only by the play() that creates the
// demo itself.
struct Outcome {
    int exitCode = -1;
    std::vector<nlohmann::json> lines;
    std::string report;
};

// Gives each test an empty folder for its script, its pictures and the game's data. The play()
// methods write the script there, run a headless host on it and hand back what it printed.
class ScenarioRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tg-scenario-" + std::to_string(::getpid()));
        // Clears what a process with the same id may have left behind if it ended before TearDown.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The demo writes its report into a local stream, which is read once the run is over.
    Outcome play(const std::string& script) {
        std::ostringstream report;
        examples::DemoApplication app(report);
        Outcome run = play(script, app);
        run.report = report.str();
        return run;
    }
    // Takes the application from the caller, who can then look at its state after the run. Several
    // plays in one test overwrite the same script file but share the data folder, so what one run
    // stores there is still present for the next.
    Outcome play(const std::string& script, Application& app, bool noPaint = false) {
        const fs::path file = dir_ / "script.txt";
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the host opens it.
        std::ofstream(file) << script;
        Options options;
        options.headless = true;
        options.noPaint = noPaint;
        options.script = file.string();
        options.dataDir = (dir_ / "data").string();
        std::ostringstream out;
        Outcome run;
        {
            // The host is destroyed at the end of the block, before its output is read, so lines
            // written on closing would be included.
            Host host(options, out);
            run.exitCode = host.run(app);
        }
        std::istringstream lines(out.str());
        // Every line has to be JSON: parse throws on anything else, and the test fails.
        for (std::string line; std::getline(lines, line);)
            run.lines.push_back(nlohmann::json::parse(line));
        return run;
    }

    fs::path dir_;
};

TEST_F(ScenarioRun, PlaysInputsAndDumpsState) {
    const std::string frame = (dir_ / "frame.png").string();
    const Outcome run = play("wait 1 s\n"
                             "dump scene\n"
                             "dump node demo/balloon1 scale position\n"
                             "tap demo/balloon1\n"
                             "wait 5 frames\n"
                             "dump node demo/balloon1 scale\n"
                             "tap demo/moon\n"
                             "drag 100 100 to 300 100 frames 4\n"
                             "dump frame \"" +
                             frame +
                             "\"\n"
                             "dump sounds\n"
                             "dump setting demoTaps neverWritten:bool\n"
                             "dump setting demoTaps:text\n");
    EXPECT_EQ(run.exitCode, kExitFailed); // the missing node
    // Seven dumps, the failed tap and the closing summary make nine. The waits, the tap that lands
    // and the drag print nothing.
    ASSERT_EQ(run.lines.size(), 9u);

    const auto& scene = run.lines[0];
    // Script lines count from 1, and the dump is the second. One second at 1/30 s a frame puts it
    // at frame 30.
    EXPECT_EQ(scene["line"], 2);
    EXPECT_EQ(scene["frame"], 30);
    EXPECT_EQ(scene["class"], "tg::examples::DemoLayer");

    const auto& before = run.lines[1];
    EXPECT_EQ(before["scale"][0], 1.0);
    const auto& after = run.lines[2];
    // 30 frames and the 5 waited since: the tap itself takes no frame.
    EXPECT_EQ(after["frame"], 35);
    EXPECT_GT(after["scale"][0].get<double>(), 1.0); // the tapped balloon bounces

    // A step that fails is reported in its place and the script goes on, as the dumps after it
    // show.
    EXPECT_EQ(run.lines[3]["error"], "no node at \"demo/moon\"");
    EXPECT_EQ(run.lines[4]["dump"], "frame");
    EXPECT_EQ(run.lines[4]["frame"], 39); // the drag took its four frames
    // The music starts once, then there is one effect for each touch that landed: the balloon's
    // tap, and the drag, whose press at (100, 100) the demo counts as tap 2. The missing moon
    // makes no sound.
    const std::vector<std::string> sounds = {
        "playBackgroundMusic sounds/bg.mp3 loop=1",
        "playEffect sounds/selection.mp3 loop=0 pitch=1 pan=0 gain=1",
        "playEffect sounds/selection.mp3 loop=0 pitch=1 pan=0 gain=1",
    };
    EXPECT_EQ(run.lines[5]["log"], sounds);
    // A key that was never stored is dumped as null, not as the default of the type asked for.
    EXPECT_EQ(run.lines[6]["values"], nlohmann::json::parse(R"({"demoTaps":2,"neverWritten":null})"));
    EXPECT_EQ(run.lines[7]["values"]["demoTaps"], ""); // stored as an int: read as text, the default
    // One failure is counted, yet done is true, because the script still reached its last line.
    EXPECT_EQ(run.lines[8]["failures"], 1);
    EXPECT_EQ(run.lines[8]["done"], true);

    EXPECT_NE(run.report.find("balloon1 bounces"), std::string::npos) << run.report;
    EXPECT_NE(run.report.find("tap 2 at (100, 100): a ring"), std::string::npos) << run.report;

    // The frame is the 960 × 640 picture: sky at the top-left, red balloon body at its centre.
    std::ifstream png(frame, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(png)), {});
    Image image;
    std::string error;
    ASSERT_TRUE(decodePng(bytes.data(), bytes.size(), image, error)) << error;
    EXPECT_EQ(image.width, 960);
    EXPECT_EQ(image.height, 640);
    // Four bytes a pixel in the order red, green, blue, alpha, with rows counted from the top.
    const auto pixel = [&](int x, int y) { return &image.rgba[(static_cast<std::size_t>(y) * 960 + x) * 4]; };
    EXPECT_GT(pixel(5, 5)[2], 200); // blue sky
    // The body's centre sits a little above the balloon's position (its string hangs below).
    const int x = static_cast<int>(before["position"][0].get<double>());
    // Node positions count upwards from the bottom and picture rows downwards from the top. A
    // balloon at height 300 would be sampled 13 units higher, in row 640 - 313 = 327.
    const int y = 640 - static_cast<int>(before["position"][1].get<double>() + 13);
    // Strong red with little green tells the body from the sky and from anything white.
    EXPECT_GT(pixel(x, y)[0], 150);
    EXPECT_LT(pixel(x, y)[1], 120);
}

// A run that paints only what it keeps dumps the same frames as one that paints them all.
TEST_F(ScenarioRun, DumpedFramesAreTheSameWithoutPaintingEveryFrame) {
    // Plays one fixed script and returns the bytes of its two pictures. Each call writes to the
    // same two files, so they are read before the next call replaces them.
    const auto frames = [&](bool noPaint) {
        const std::string script = "wait 1 s\ndump frame \"" + (dir_ / "a.png").string() +
                                   "\"\ntap demo/balloon1\nwait 5 frames\ndump frame \"" +
                                   (dir_ / "b.png").string() + "\"\n";
        std::ostringstream report;
        examples::DemoApplication app(report);
        // The exit code matters here: if the second run failed to write a picture, the first run's
        // file would still be there and would compare equal.
        EXPECT_EQ(play(script, app, noPaint).exitCode, 0);
        std::vector<std::string> out;
        for (const char* name : {"a.png", "b.png"}) {
            std::ifstream png(dir_ / name, std::ios::binary);
            out.emplace_back(std::istreambuf_iterator<char>(png), std::istreambuf_iterator<char>());
        }
        return out;
    };
    const std::vector<std::string> painted = frames(false);
    // Two empty files would also be equal, so the comparison below needs a picture with something
    // in it.
    ASSERT_GT(painted[0].size(), 0u);
    EXPECT_NE(painted[0], painted[1]); // the balloon bounced in between
    EXPECT_EQ(frames(true), painted);
}

TEST_F(ScenarioRun, WaitsInSecondsRoundToTheNearestFrame) {
    // At 1/30 s a frame: half a frame rounds up, just under half rounds down.
    const struct {
        // Kept as text so that it reaches the script exactly as written, and the number is read
        // and rounded by the code under test.
        const char* wait;
        int frames;
    } cases[] = {
        {"0.25", 8},   // 7.5 frames
        {"0.1", 3},    // 3 frames that a division may leave a hair below 3
        {"4.33", 130}, // 129.9 frames
        {"0.0166", 0}, // 0.498 frames
        {"0.05", 2},   // 1.5 frames
    };
    for (const auto& c : cases) {
        const Outcome run = play(std::string("wait ") + c.wait + " s\ndump scene\n");
        ASSERT_EQ(run.lines.size(), 2u) << c.wait; // the dump and the summary
        // The wait is the first step, so the frame number of the dump is the number of frames
        // waited.
        EXPECT_EQ(run.lines[0]["frame"], c.frames) << "wait " << c.wait << " s";
    }
}

TEST_F(ScenarioRun, BackKeyEndsTheGameBeforeTheScript) {
    const Outcome run = play("wait 2 frames\nkey back\nwait 10 frames\necho too late\n");
    // Leaving with the back key is a normal end, even with script lines left over. Only done,
    // which is false in the summary, tells that they did not run.
    EXPECT_EQ(run.exitCode, kExitOk);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.lines[0]["done"], false);
    EXPECT_EQ(run.lines[0]["frame"], 3); // the frame in which the end was asked is the last
}

TEST_F(ScenarioRun, BackgroundStopsTheFrameLoopUntilForeground) {
    const Outcome run = play("wait 2 frames\n"
                             "dump node demo/star rotation\n"
                             "background\n"
                             "wait 10 frames\n"
                             "dump node demo/star rotation\n"
                             "foreground\n"
                             "wait 1 frame\n"
                             "dump node demo/star rotation\n"
                             "dump sounds\n"
                             "fullscreen\n");
    EXPECT_EQ(run.exitCode, kExitFailed); // no window to make full screen
    // Three dumps of the star, the sounds, the refused fullscreen and the summary.
    ASSERT_EQ(run.lines.size(), 6u);
    // The star turns by itself on every frame, so an equal angle after ten waited frames shows
    // that the game was not updated. A single frame after the return is enough to move it on.
    EXPECT_EQ(run.lines[1]["rotation"], run.lines[0]["rotation"]);
    EXPECT_GT(run.lines[2]["rotation"].get<double>(), run.lines[1]["rotation"].get<double>());
    // Every sound is held while away and given back on return.
    std::vector<std::string> sounds = run.lines[3]["log"];
    // The counts have to come before the check of the order: with resumeAll missing, find would
    // return end(), and pauseAll would still compare as earlier.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "pauseAll"), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "resumeAll"), 1);
    EXPECT_LT(std::find(sounds.begin(), sounds.end(), "pauseAll"),
              std::find(sounds.begin(), sounds.end(), "resumeAll"));
    EXPECT_EQ(run.lines[4]["error"], "fullscreen: there is no window (usage: fullscreen)");
    EXPECT_NE(run.report.find("in the background"), std::string::npos) << run.report;
}

// Two 20-unit squares: "near" on the screen, "far" slid out to its right. Touches are counted.
class TwoSquares : public Application {
public:
    bool applicationDidFinishLaunching() override {
        Director& director = Director::instance();
        // A view that is already set is kept, and one is created only where there is none.
        if (!director.getView()) director.setView(View::create("thisGame"));
        director.setAnimationInterval(1.0 / 30);
        director.getView()->setDesignResolutionSize(960, 640, ResolutionPolicy::ExactFit);
        Scene* scene = Scene::create();
        // The design area ends at x = 960. "near" covers 890 to 910 and lies inside it, while
        // "far" covers 990 to 1010 and lies wholly beyond the edge.
        for (const auto& [name, x] : {std::pair{"near", 900.0f}, std::pair{"far", 1000.0f}}) {
            Node* square = Node::create();
            square->setName(name);
            square->setContentSize({20, 20});
            // With the anchor in the middle, a square's position is its centre, the point that the
            // error message names.
            square->setAnchorPoint({0.5f, 0.5f});
            square->setPosition(x, 320);
            scene->addChild(square);
        }
        auto* listener = EventListenerTouchOneByOne::create();
        // Counts the touch, then answers true through the comma operator, which claims it. The
        // listener has a fixed priority and belongs to no node, so a touch anywhere on the screen
        // is counted.
        listener->onTouchBegan = [this](Touch*, Event*) { return ++touches, true; };
        director.getEventDispatcher().addEventListenerWithFixedPriority(listener, 1);
        director.runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    int touches = 0;
};

TEST_F(ScenarioRun, NodesOffTheScreenCannotBeTouched) {
    TwoSquares app;
    const Outcome run = play("wait 1 frame\ntap near\ntap far\ndrag near to far\npress far\n", app);
    EXPECT_EQ(run.exitCode, kExitFailed);
    // One error each for the tap, the drag and the press on "far", then the summary. The tap on
    // "near" prints nothing.
    ASSERT_EQ(run.lines.size(), 4u);
    for (int i : {0, 1, 2})
        EXPECT_EQ(run.lines[i]["error"], "node \"far\" is off the screen at (1000.0, 320.0)");
    EXPECT_EQ(run.lines[3]["failures"], 3);
    // The drag starts on "near", which could be touched, but adds nothing to the count: it is
    // refused as a whole before the finger goes down.
    EXPECT_EQ(app.touches, 1) << "only the tap on the square on the screen lands";
}

TEST_F(ScenarioRun, BadScriptRunsNothing) {
    const Outcome run = play("wait 1 s\nfly away\n");
    EXPECT_EQ(run.exitCode, kExitUsage);
    // The valid first line has no effect either, and not even the summary is printed: the faulty
    // second line refuses the whole script.
    EXPECT_TRUE(run.lines.empty());
}

// Runs the demo headless with options (a data folder of its own is added) and answers the exit
// code; the lines logged at warning level and above go to errors.
int runDemo(Options options, const fs::path& dir, std::vector<std::string>& errors) {
    // The sink refers to the caller's list, so it is removed again before the function returns.
    setLogSink([&](LogLevel level, const std::string& line) {
        if (level >= LogLevel::Warning) errors.push_back(line);
    });
    // The options are a copy, so these two settings replace whatever the caller had without
    // changing the caller's own.
    options.headless = true;
    options.dataDir = (dir / "data").string();
    std::ostringstream out, report;
    int exitCode = -1;
    {
        // Host and demo end with this block, while the sink still listens, so warnings logged as
        // they close are collected too.
        examples::DemoApplication app(report);
        Host host(options, out);
        exitCode = host.run(app);
    }
    setLogSink({});
    return exitCode;
}

TEST_F(ScenarioRun, AScriptThatIsNoRegularFileOrTooLargeIsRefused) {
    const fs::path large = dir_ / "large.script";
    {
        // The block closes the file, so all of it is on disk before a run measures it.
        std::ofstream file(large);
        const std::string line = "wait 1 frame\n";
        // Runs until the size has passed the limit, which it exceeds by 13 bytes at most, the
        // length of one line. Every line is a valid step, so the size is the only reason to refuse
        // the file.
        for (std::size_t size = 0; size <= kMaxScriptBytes; size += line.size())
            file << line;
    }
    // A link is followed: what it leads to is judged.
    const fs::path toFolder = dir_ / "folder.script", toDevice = dir_ / "device.script";
    fs::create_directory_symlink(dir_, toFolder);
    // This device never reaches an end, so a host that read first and judged later would not
    // return from this case.
    fs::create_symlink("/dev/zero", toDevice);
    const struct {
        std::string path;
        const char* says;
    } cases[] = {
        {dir_.string(), "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {toFolder.string(), "not a regular file"},
        {toDevice.string(), "not a regular file"},
        {(dir_ / "missing.script").string(), "No such file"},
        {large.string(), "larger than 16 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Options options;
        options.script = c.path;
        std::vector<std::string> errors;
        EXPECT_EQ(runDemo(options, dir_, errors), kExitUsage);
        // Exactly one message for each refusal, and it has to name both the path as given and the
        // reason.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.path), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
    }
}

// A script kept elsewhere and linked to (a link to a regular file) plays as the file would.
TEST_F(ScenarioRun, AScriptThroughALinkRuns) {
    const fs::path script = dir_ / "real.script", link = dir_ / "link.script";
    std::ofstream(script) << "wait 2 frames\ndump scene\n";
    fs::create_symlink(script, link);
    Options options;
    options.script = link.string();
    std::vector<std::string> errors;
    EXPECT_EQ(runDemo(options, dir_, errors), kExitOk);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ScenarioRun, AnUnwritableFrameTimesFileIsReportedOnce) {
    Options options;
    // Several frames, so that an error logged again on each of them would show up as more than one
    // line.
    options.frames = 3;
    // The parent folder does not exist, so opening the file fails even for a user whom file
    // permissions would not stop.
    options.frameTimes = (dir_ / "no-such-folder" / "times.txt").string();
    std::vector<std::string> errors;
    // Losing the frame times does not fail the run: the game plays its frames and ends normally.
    EXPECT_EQ(runDemo(options, dir_, errors), kExitOk);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("frame times"), std::string::npos) << errors[0];
}

} // namespace
} // namespace tg::desktop
