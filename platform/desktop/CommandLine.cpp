/*
 * Turns the arguments into Options in one pass from left to right and stops at the first one it
 * cannot accept. Each argument is split into a name and perhaps an inline value; a chain of
 * comparisons then finds the option, which either sets a switch or checks and stores its value.
 * Rules between two options wait until the pass is over, so they hold in whatever order the
 * options were given. The help text is built here too, with its language list made at run time
 * from design::kLanguages.
 */
#include "platform/desktop/CommandLine.h"

#include "common/Languages.h"
#include "engine/base/Log.h"
#include "engine/platform/LanguageChoice.h"

#include <charconv>
#include <cmath>

namespace tg::desktop {

namespace {

// The whole text must be the number. from_chars skips no blanks and takes no plus sign, and the
// test on end refuses leftovers: "12x" parses as 12 but stops before the x, so it fails, though
// out already holds 12. Empty text and a value too large for int fail through ec. A minus sign
// passes, so callers check the range themselves.
bool toInt(const std::string& text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// As toInt, but fractions and exponents pass, so "1e3" is 1000. from_chars also reads "inf" and
// "nan"; isfinite refuses them, as a NaN would slip through the caller's "< 0" test.
bool toDouble(const std::string& text, double& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// "en (English), es (Español), ..." in lines under the options' texts.
std::string languageList() {
    // 21 blanks reach the column where the options' texts start in usageText.
    const std::string indent(21, ' ');
    std::string out, line;
    for (const design::Language& l : design::kLanguages) {
        const std::string item = std::string(l.code) + " (" + l.name + ")";
        // The sizes are bytes, not columns, so an accented letter in UTF-8 counts more than once
        // and a line may break early. The separator is not counted: a line of 60 and an item of 10
        // still join, giving 72. The test for an empty line keeps a very long first item from
        // leaving a blank line before it.
        if (!line.empty() && line.size() + item.size() > 70) {
            out += indent + line + ",\n";
            line.clear();
        }
        line += (line.empty() ? "" : ", ") + item;
    }
    return out + indent + line + "\n";
}

} // namespace

// Apart from the language list the text is written by hand, so an option added to parseCommandLine
// shows up here only when its lines are added too.
std::string usageText() {
    return "Usage: twirlgala [options]\n"
           "\n"
           "Twirl Gala, a girl-care and dress-up game. Without options it opens a window.\n"
           "\n"
           "  --headless         run without a window (software drawing into memory, recorded sound)\n"
           "  --no-paint         with --headless: paint a frame's pixels only when the game captures it\n"
           "                     (for runs checked by their log, their end or their sound)\n"
           "  --frames N         stop after N frames\n"
           "  --seconds S        stop after S seconds of game time\n"
           "                     (a headless run without --frames, --seconds, --script or --autoplay stops "
           "after 10 s)\n"
           "  --record DIR       write frames into DIR as PNG files\n"
           "  --record-every N   with --record: only every Nth frame (default 1)\n"
           "  --data-dir DIR     keep settings and captures in DIR (default: $TWIRLGALA_HOME, else\n"
           "                     $XDG_DATA_HOME/twirlgala, else ~/.local/share/twirlgala)\n"
           "  --script FILE      play a scenario script and print its dumps as JSON lines\n"
           "                     (the format is described in docs/scenario-format.md)\n"
           "  --frame-times FILE write the wall-clock and CPU milliseconds and the page faults of every "
           "frame\n"
           "                     and the start-up time to FILE at the end (a measurement; the game itself\n"
           "                     never reads the clock)\n"
           "  --picture-sizes FILE\n"
           "                     write every picture drawn, its pixels against the largest size it was\n"
           "                     shown at, to FILE at the end (the most wasted pixels first)\n"
           "  --sound-log FILE   with --headless: write every sound command and the game time it came at\n"
           "                     to FILE at the end (the run mixed offline: docs/assets.md)\n"
           "  --renderer MODE    how a window draws: auto (default: the accelerated renderer, unless it is "
           "a\n"
           "                     software rasteriser such as llvmpipe, then software), accelerated (the GPU\n"
           "                     through SDL's renderer), software (the game's own drawing, shown as one "
           "picture)\n"
           "  --autoplay         play the game by itself through the real touch path (headless: to its end)\n"
           "  --ads none|simulate\n"
           "                     none (the default): no banner, no scene squeezed; simulate: the Java side\n"
           "                     reports a banner as a phone's would and a labelled stand-in fills its "
           "strip\n"
           "  --verbose          also print the debug-level log lines\n"
           "  --language CODE    speak and write CODE (default: the system's, from LANGUAGE, LC_ALL,\n"
           "                     LC_MESSAGES or LANG; English when the game lacks it), one of\n" +
           languageList() +
           "  --version          print the version and exit\n"
           "  --help             print this text and exit\n"
           "\n"
           "In the window: F11 or Alt+Enter toggles full screen, Escape or Backspace is the back key.\n"
           "The game runs at its real speed however slowly the machine draws. It needs no Java: without\n"
           "a Java runtime it plays on, without the rewarded video (the stage house and the eating\n"
           "level's next button stay locked) and without saving photos to the pictures folder.\n";
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine result;
    Options& o = result.options;
    // Returns a copy of result, so the options read before the error travel with it; callers must
    // look at error first.
    const auto fail = [&](std::string why) {
        result.error = std::move(why);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasInlineValue = false;
        // Only names starting with "--" are split, and at the first '=' alone: "--script=a=b"
        // gives the value "a=b", while "-h=1" stays whole and ends as an unknown option.
        if (const std::size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
            hasInlineValue = true;
        }
        // The inline value wins, even an empty one; otherwise the next argument is consumed, and
        // advancing i keeps the loop from reading it as an option. It is taken whatever it looks
        // like, so "--frames -5" reaches the range check. Callers must run this before they look
        // at value.
        const auto takeValue = [&]() -> bool {
            if (hasInlineValue) return true;
            if (i + 1 >= args.size()) return false;
            value = args[++i];
            return true;
        };
        // An inline value is refused before target is touched, so "--headless=no" is an error
        // rather than a switch turned on.
        const auto flag = [&](bool& target) {
            if (hasInlineValue) return false;
            target = true;
            return true;
        };

        if (name == "--help" || name == "-h") {
            if (!flag(o.help)) return fail(name + " takes no value");
        } else if (name == "--version") {
            if (!flag(o.version)) return fail(name + " takes no value");
        } else if (name == "--headless") {
            if (!flag(o.headless)) return fail(name + " takes no value");
        } else if (name == "--no-paint") {
            if (!flag(o.noPaint)) return fail(name + " takes no value");
        } else if (name == "--autoplay") {
            if (!flag(o.autoplay)) return fail(name + " takes no value");
        } else if (name == "--verbose") {
            if (!flag(o.verbose)) return fail(name + " takes no value");
        } else if (name == "--ads") {
            if (!takeValue() || (value != "none" && value != "simulate"))
                return fail("--ads needs none or simulate");
            o.simulateAds = value == "simulate";
        } else if (name == "--frames") {
            // Zero is a real limit. Negative numbers are refused because -1 in the field means
            // that no limit was given.
            if (!takeValue() || !toInt(value, o.frames) || o.frames < 0)
                return fail("--frames needs a whole number of frames (0 or more)");
        } else if (name == "--seconds") {
            if (!takeValue() || !toDouble(value, o.seconds) || o.seconds < 0)
                return fail("--seconds needs a number of seconds (0 or more)");
        } else if (name == "--record-every") {
            if (!takeValue() || !toInt(value, o.recordEvery) || o.recordEvery < 1)
                return fail("--record-every needs a whole number, 1 or more");
        } else if (name == "--renderer") {
            if (!takeValue() || (value != "auto" && value != "accelerated" && value != "software"))
                return fail("--renderer needs auto, accelerated or software");
            o.renderer = value == "auto"          ? RendererChoice::Auto
                         : value == "accelerated" ? RendererChoice::Accelerated
                                                  : RendererChoice::Software;
        } else if (name == "--language") {
            if (!takeValue()) return fail("--language needs a language code");
            // What is stored is the code chooseLanguage returns, not the text typed; an empty
            // result means no match.
            o.language = chooseLanguage({value}, design::languageCodes());
            if (o.language.empty())
                return fail("the game does not speak \"" + printable(value) + "\" (see --help)");
        } else if (name == "--record" || name == "--data-dir" || name == "--script" ||
                   name == "--frame-times" || name == "--picture-sizes" || name == "--sound-log") {
            // An empty value is refused because an empty string in these fields means the option
            // was not given. The conditional below yields the field itself, so the assignment
            // writes straight into Options. Its last arm catches every name not compared before
            // it: a name added to the condition above without an arm of its own would overwrite
            // pictureSizes.
            if (!takeValue() || value.empty()) return fail(name + " needs a value");
            (name == "--record"        ? o.recordDir
             : name == "--data-dir"    ? o.dataDir
             : name == "--script"      ? o.script
             : name == "--frame-times" ? o.frameTimes
             : name == "--sound-log"   ? o.soundLog
                                       : o.pictureSizes) = value;
        } else {
            // args[i] rather than name, so the message shows the argument with its inline value.
            // Plain words end here too, as there are no positional arguments.
            return fail("unknown option \"" + printable(args[i]) + "\" (try --help)");
        }
    }
    // Both fields start at -1, so 0 or more means the option was given; even "--frames 0 --seconds
    // 0" is a conflict.
    if (o.frames >= 0 && o.seconds >= 0) return fail("give --frames or --seconds, not both");
    if (o.script.size() && o.autoplay) return fail("give --script or --autoplay, not both");
    if (o.soundLog.size() && !o.headless)
        return fail("--sound-log needs --headless (a window plays the sound)");
    if (o.noPaint && !o.headless) return fail("--no-paint needs --headless (a window shows every frame)");
    if (o.noPaint && o.recordDir.size()) return fail("give --no-paint or --record, not both");
    return result;
}

} // namespace tg::desktop
