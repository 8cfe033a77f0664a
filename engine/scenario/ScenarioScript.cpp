/*
 * Turns the text of a scenario script into a list of steps and a list of errors, without running
 * anything. Each line is cut into words, the first word picks the step's kind, and a parser for
 * that kind reads the rest from a shared cursor and fills the step's fields. Helpers answer false
 * with a reason in why, and parseScenario adds the line number to it and goes on with the next
 * line, so one pass reports the faults of several lines. A step is kept only when its whole line
 * parsed without an error.
 */
#include "engine/scenario/ScenarioScript.h"

#include <charconv>
#include <cstdlib>
#include <cmath>
#include <optional>

namespace tg {

namespace {

// One word of a line. The quoted flag outlives the quotes themselves, so that later stages can
// tell "to" the name from to the keyword: a quoted word never matches is() and never counts as a
// number.
struct Token {
    std::string text;
    bool quoted = false;
    bool is(std::string_view word) const { return !quoted && text == word; }
};

// Splits one line into words; double quotes group a word (\" and \\ escape), '#' outside a
// word starts a comment. Answers false (with why) on an unterminated quote.
bool tokenize(std::string_view line, std::vector<Token>& out, std::string& why) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // A carriage return counts as a blank, so scripts with CRLF line ends read the same as
        // those with plain newlines.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        Token token;
        if (c == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) d = line[i++];
                token.text += d;
            }
            if (!closed) {
                why = "unterminated quote";
                return false;
            }
        } else {
            // A bare word ends only at a blank, so '#' and '"' inside it are ordinary characters:
            // a#b is one word. After a closing quote no blank is needed, so "a"b gives two words.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                token.text += line[i++];
        }
        out.push_back(std::move(token));
    }
    return true;
}

// The word as a finite decimal number, or nothing when any part of it is left over. Callers use
// the empty answer to tell a coordinate from a node path.
std::optional<double> number(const Token& t) {
    if (t.quoted || t.text.empty()) return std::nullopt;
    double value = 0;
    const char* first = t.text.data();
    const char* last = first + t.text.size();
    if (*first == '+') ++first; // from_chars takes no plus sign
#ifdef __EMSCRIPTEN__
    // The web build's C++ library has no from_chars for doubles: strtod, kept to the same
    // decimal forms (no blanks, signs after the first, or hexadecimal).
    const std::string text(first, last);
    if (text.empty() || text.find_first_of(" \t\n+xXpP", text[0] == '-' ? 1 : 0) != std::string::npos)
        return std::nullopt;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so the end has to be compared to refuse
    // 12abc. The finite check refuses the words inf and nan, and values that overflow.
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
#else
    const auto [end, ec] = std::from_chars(first, last, value);
    // from_chars also reads the words inf and nan, which the finite check turns away; comparing
    // end refuses a number with letters after it.
    if (ec != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
#endif
    return value;
}

// Stricter than number(): no plus sign, fraction or exponent, and a value too large for int is
// refused through ec. A minus sign is taken, so callers check the range themselves.
std::optional<int> wholeNumber(const Token& t) {
    if (t.quoted || t.text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(t.text.data(), t.text.data() + t.text.size(), value);
    if (ec != std::errc() || end != t.text.data() + t.text.size()) return std::nullopt;
    return value;
}

// Design coordinates are kept in a generous band so that a typo does not become an overflow.
constexpr double kMaxCoordinate = 1e6;

// A cursor over the words after the verb. peek() and next() do not check for the end, so atEnd()
// or remaining() must be asked first. The references they return point into tokens_, which stays
// unchanged for the parser's life.
class LineParser {
public:
    explicit LineParser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    bool atEnd() const { return pos_ >= tokens_.size(); }
    const Token& peek() const { return tokens_[pos_]; }
    const Token& next() { return tokens_[pos_++]; }
    std::size_t remaining() const { return tokens_.size() - pos_; }

    // A point (two numbers) or a node path (one word).
    bool target(ScenarioTarget& out, std::string& why) {
        if (atEnd()) {
            why = "expected a point (x y) or a node path";
            return false;
        }
        // The point is tried first and needs both words to be numbers: "10 20" is a point, while
        // "Coin 5" yields the path Coin and leaves 5 for the caller to judge.
        if (remaining() >= 2) {
            const auto x = number(tokens_[pos_]), y = number(tokens_[pos_ + 1]);
            if (x && y) {
                // Tested as doubles, before the narrowing to float. A pair out of range is an
                // error at once rather than being tried as a path.
                if (std::fabs(*x) > kMaxCoordinate || std::fabs(*y) > kMaxCoordinate) {
                    why = "point out of range";
                    return false;
                }
                out.isPath = false;
                out.point = {static_cast<float>(*x), static_cast<float>(*y)};
                pos_ += 2;
                return true;
            }
        }
        const Token& t = next();
        // A lone bare number is more likely half a point than a node's name; a node that is really
        // called 12 can be written "12" in quotes.
        if (!t.quoted && number(t)) {
            why = "a point needs two numbers (x y)";
            return false;
        }
        out.isPath = true;
        out.path = t.text;
        return true;
    }

private:
    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
};

// Fills either seconds or frames, depending on the unit, which may be a word of its own or joined
// to the number.
bool parseWait(LineParser& p, ScenarioStep& step, std::string& why) {
    if (p.atEnd()) {
        why = "wait needs a time: \"wait 0.5 s\" or \"wait 15 frames\"";
        return false;
    }
    // A copy, since the joined form shortens the text below and the parser's own words are const.
    Token amount = p.next();
    std::string unit;
    if (!p.atEnd()) {
        unit = p.next().text;
        if (!p.atEnd()) {
            why = "unexpected \"" + p.peek().text + "\" after the wait";
            return false;
        }
    } else if (!amount.quoted) {
        // "0.5s" and "15f": the unit written against the number.
        const std::size_t cut = amount.text.find_first_not_of("0123456789.+-eE");
        // For 0.5s the cut is at 3, giving the amount 0.5 and the unit s. A cut at 0 means there
        // is no number in front, so the word is left whole and the missing unit is reported.
        if (cut != std::string::npos && cut > 0) {
            unit = amount.text.substr(cut);
            amount.text.resize(cut);
        }
    }
    const bool inSeconds = unit == "s" || unit == "sec" || unit == "second" || unit == "seconds";
    const bool inFrames = unit == "f" || unit == "frame" || unit == "frames";
    if (!inSeconds && !inFrames) {
        why = unit.empty() ? "wait needs a unit: s or frames" : "unknown unit \"" + unit + "\" (s or frames)";
        return false;
    }
    if (inSeconds) {
        const auto s = number(amount);
        if (!s || *s < 0) {
            why = "wait needs a non-negative number of seconds";
            return false;
        }
        // At the slowest sensible interval (1/30 s) this stays below the frame cap.
        if (*s > kScenarioMaxWaitFrames / 30.0) {
            why = "wait too long";
            return false;
        }
        // Kept in seconds because the frame interval is not known while parsing; framesForSeconds
        // converts once it is.
        step.seconds = *s;
        return true;
    }
    const auto f = wholeNumber(amount);
    if (!f || *f < 0) {
        why = "wait needs a whole, non-negative number of frames";
        return false;
    }
    if (*f > kScenarioMaxWaitFrames) {
        why = "wait too long";
        return false;
    }
    step.frames = *f;
    return true;
}

bool isSettingType(std::string_view type) {
    return type == "bool" || type == "int" || type == "float" || type == "text";
}

// The node and setting forms take the rest of the line as a list and return on their own. The
// scene, sounds and frame forms fall through to the check for surplus words at the end.
bool parseDump(LineParser& p, ScenarioStep& step, std::string& why) {
    if (p.atEnd()) {
        why = "dump what? scene, node PATH, setting KEY, sounds or frame FILE";
        return false;
    }
    const Token what = p.next();
    if (what.is("scene")) {
        step.kind = ScenarioStep::Kind::DumpScene;
    } else if (what.is("sounds")) {
        step.kind = ScenarioStep::Kind::DumpSounds;
    } else if (what.is("node")) {
        step.kind = ScenarioStep::Kind::DumpNode;
        if (p.atEnd()) {
            why = "dump node needs a path";
            return false;
        }
        step.text = p.next().text;
        const auto& known = scenarioNodeProperties();
        while (!p.atEnd()) {
            const std::string property = p.next().text;
            // A sprite's picture is read only when asked for.
            bool found = property == "texture";
            for (const auto& k : known)
                found = found || k == property;
            if (!found) {
                why = "unknown node property \"" + property + "\"";
                return false;
            }
            step.args.push_back(property);
        }
        return true;
    } else if (what.is("setting") || what.is("settings")) {
        step.kind = ScenarioStep::Kind::DumpSettings;
        if (p.atEnd()) {
            why = "dump setting needs at least one key";
            return false;
        }
        while (!p.atEnd()) {
            const std::string key = p.next().text;
            // The last colon splits off the type, so a key may hold colons itself: a:b:int passes
            // as key a:b with type int, but a:b is refused because b is no type. The word is
            // stored whole, with its type still on it.
            const std::size_t colon = key.rfind(':');
            if (key.empty() || colon == 0 ||
                (colon != std::string::npos && !isSettingType(key.substr(colon + 1)))) {
                why = "bad setting \"" + key + "\" (key, or key:bool|int|float|text)";
                return false;
            }
            step.args.push_back(key);
        }
        return true;
    } else if (what.is("frame")) {
        step.kind = ScenarioStep::Kind::DumpFrame;
        if (p.atEnd()) {
            why = "dump frame needs a file name";
            return false;
        }
        step.text = p.next().text;
        // A pair of quotes with nothing between them is still a word, so the atEnd() check above
        // does not catch an empty name.
        if (step.text.empty()) {
            why = "dump frame needs a file name";
            return false;
        }
    } else {
        why = "unknown dump \"" + what.text + "\"";
        return false;
    }
    if (!p.atEnd()) {
        why = "unexpected \"" + p.peek().text + "\"";
        return false;
    }
    return true;
}

bool parseKey(LineParser& p, ScenarioStep& step, std::string& why) {
    // One test covers both a missing name and surplus words.
    if (p.remaining() != 1) {
        why = "key needs one name: back, escape or backspace";
        return false;
    }
    const Token name = p.next();
    if (name.is("back") || name.is("escape")) {
        step.key = KeyCode::Back;
    } else if (name.is("backspace")) {
        step.key = KeyCode::Backspace;
    } else {
        why = "unknown key \"" + name.text + "\" (back, escape or backspace)";
        return false;
    }
    return true;
}

// Reads, for example, "drag Coin to 30 40 frames 12". The first target stops before the bare word
// to, since Coin is not a number and so takes one word only.
bool parseDrag(LineParser& p, ScenarioStep& step, std::string& why) {
    if (!p.target(step.target, why)) return false;
    step.hasTarget = true;
    if (p.atEnd() || !p.peek().is("to")) {
        why = "drag needs \"to\": drag FROM to TO [frames N]";
        return false;
    }
    p.next();
    if (!p.target(step.to, why)) return false;
    // The length used when the script gives none.
    step.frames = 8;
    if (!p.atEnd()) {
        // The order matters: next() consumes the word frames first, so atEnd() then asks whether a
        // count follows it.
        if (!p.next().is("frames") || p.atEnd()) {
            why = "after the drag's end only \"frames N\" may follow";
            return false;
        }
        const auto n = wholeNumber(p.next());
        if (!n || *n < 1 || *n > kScenarioMaxDragFrames) {
            why = "drag frames must be a whole number from 1 to " + std::to_string(kScenarioMaxDragFrames);
            return false;
        }
        step.frames = *n;
    }
    return true;
}

// Needs at least one word, as front() is read unchecked; parseScenario skips empty lines before
// calling. Built-in verbs are compared before isCommand is asked, so an added command cannot take
// over one of their names.
bool parseLine(std::vector<Token> tokens, ScenarioStep& step, const ScenarioCommandLookup& isCommand,
               std::string& why) {
    const Token verb = tokens.front();
    tokens.erase(tokens.begin());
    LineParser p(std::move(tokens));
    using Kind = ScenarioStep::Kind;
    // Shared by the four pointer verbs. With optional set, a bare "release" succeeds and hasTarget
    // is not set, which tells it apart from a release at a given place.
    const auto touch = [&](Kind kind, bool optional) {
        step.kind = kind;
        if (optional && p.atEnd()) return true;
        if (!p.target(step.target, why)) return false;
        step.hasTarget = true;
        if (!p.atEnd()) {
            why = "unexpected \"" + p.peek().text + "\"";
            return false;
        }
        return true;
    };
    if (verb.is("wait")) {
        step.kind = Kind::Wait;
        return parseWait(p, step, why);
    }
    if (verb.is("tap")) return touch(Kind::Tap, false);
    if (verb.is("press")) return touch(Kind::Press, false);
    if (verb.is("move")) return touch(Kind::Move, false);
    if (verb.is("release")) return touch(Kind::Release, true);
    if (verb.is("drag")) {
        step.kind = Kind::Drag;
        return parseDrag(p, step, why);
    }
    if (verb.is("key")) {
        step.kind = Kind::Key;
        return parseKey(p, step, why);
    }
    if (verb.is("dump")) return parseDump(p, step, why);
    if (verb.is("echo")) {
        step.kind = Kind::Echo;
        // Words are joined by single spaces, so runs of blanks between them shrink to one, while
        // blanks inside quotes are kept.
        while (!p.atEnd())
            step.text += (step.text.empty() ? "" : " ") + p.next().text;
        return true;
    }
    // Arguments are passed on as plain text without their quotes and are not checked here, since
    // their meaning belongs to the command.
    if (!verb.quoted && isCommand && isCommand(verb.text)) {
        step.kind = Kind::Command;
        step.text = verb.text;
        while (!p.atEnd())
            step.args.push_back(p.next().text);
        return true;
    }
    why = "unknown command \"" + verb.text + "\"";
    return false;
}

} // namespace

// Built on the first call and kept to the program's end, so the reference stays valid. parseDump
// accepts these names and, beyond them, texture.
const std::vector<std::string>& scenarioNodeProperties() {
    static const std::vector<std::string> names = {
        "name",    "tag",   "position", "anchor", "size",    "scale",   "rotation", "visible",
        "opacity", "color", "z",        "box",    "running", "actions", "children",
    };
    return names;
}

ScenarioParse parseScenario(std::string_view text, const ScenarioCommandLookup& isCommand) {
    ScenarioParse result;
    int lineNumber = 0;
    std::size_t start = 0;
    // With <= a text that is empty or ends in a newline gives one more, empty line, which is
    // skipped as blank. At the last line end is text.size(), so start passes it and the loop
    // stops.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        ++lineNumber;
        start = end + 1;

        std::vector<Token> tokens;
        std::string why;
        if (!tokenize(line, tokens, why)) {
            result.errors.push_back("line " + std::to_string(lineNumber) + ": " + why);
            continue;
        }
        if (tokens.empty()) continue; // blank or comment
        ScenarioStep step;
        // Set before parsing, counting blank and comment lines too, so that it matches the line
        // seen in an editor.
        step.line = lineNumber;
        if (!parseLine(std::move(tokens), step, isCommand, why)) {
            result.errors.push_back("line " + std::to_string(lineNumber) + ": " + why);
            continue;
        }
        result.steps.push_back(std::move(step));
    }
    return result;
}

// Rounds to the nearest frame: 0.5 s at 1/60 s gives 30, and 0.005 s gives 0.3 and so no frame at
// all. The interval must be above zero, as the quotient has to fit a whole number.
std::int64_t framesForSeconds(double seconds, double interval) {
    return static_cast<std::int64_t>(std::llround(seconds / interval));
}

} // namespace tg
