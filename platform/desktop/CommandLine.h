#pragma once
// The desktop host's command line. Parsing is pure (an argument vector in, options or one error
// out) so that tests can drive it.

#include <string>
#include <vector>

namespace tg::desktop {

// How a window draws: auto takes the accelerated renderer unless it is a software rasteriser behind
// OpenGL (then, and without one, the engine's own software drawing shown through it).
enum class RendererChoice { Auto, Accelerated, Software };

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool noPaint = false; // headless: frames are painted only when a capture keeps one
    bool autoplay = false;
    bool verbose = false;     // debug-level log lines too
    bool simulateAds = false; // --ads simulate: the Java side reports a banner, the host draws a stand-in
    int frames = -1;          // stop after this many frames; -1: no limit
    double seconds = -1;      // stop after this much game time; -1: no limit
    std::string recordDir;    // write frames as PNG here; empty: no recording
    int recordEvery = 1;      // every Nth frame
    std::string dataDir;      // the writable folder; empty: the default
    std::string script;       // a scenario script to play; empty: none
    std::string frameTimes;   // write each frame's wall-clock cost here at the end; empty: none
    std::string pictureSizes; // write each picture's pixels against its largest showing here; empty: none
    std::string
        soundLog; // headless: write every sound command with its game time here at the end; empty: none
    RendererChoice renderer = RendererChoice::Auto;
    std::string language; // one of the game's language codes; empty: the system's

    // A window the player plays, not a script, the autoplay or a headless run: real-time pacing,
    // the host's video stand-in, random questions before a link, desktop notifications.
    bool playerRun() const { return !headless && script.empty() && !autoplay; }
};

struct ParsedCommandLine {
    Options options;
    std::string error; // empty when the arguments were good
};

// args excludes the program name.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);

// The --help text.
std::string usageText();

// Game-time seconds a headless run without --frames, --seconds or --script lasts.
constexpr double kDefaultHeadlessSeconds = 10;

} // namespace tg::desktop
