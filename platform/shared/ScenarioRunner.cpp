/*
 * Steps a script through the running game: run hands each step to play, which sends touches and
 * keys to the director's dispatcher, asks the host for frames, or writes a JSON line. Node targets
 * are looked up and checked against the screen at the moment their step plays, so earlier steps
 * decide what a path finds. Failures are counted in failures_ and do not stop the script; only a
 * host that refuses another frame does. Press and Move leave their point in touchAt_ for a later
 * Release without a target.
 */
#include "platform/shared/ScenarioRunner.h"

#include "engine/audio/recording/RecordingAudioPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scenario/ScenarioCommands.h"
#include "engine/scenario/ScenarioScript.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"

#include <cxxabi.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <typeinfo>

namespace tg::host {

namespace {

using Json = nlohmann::ordered_json;

Director& director() {
    return Director::instance();
}

// Design units and degrees to a thousandth: enough to compare, short to read.
double num(float v) {
    return std::round(static_cast<double>(v) * 1000) / 1000;
}

Json pair(float a, float b) {
    return Json::array({num(a), num(b)});
}

// The middle is taken in the node's own space and then converted, so the scale and rotation of the
// node and its parents are already in the result.
Vec2 centreOf(const Node* node) {
    const Size s = node->getContentSize();
    return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

// An empty path means the running scene itself; null comes back when no scene runs or the path
// finds no child.
Node* findNode(const std::string& path) {
    Scene* scene = director().getRunningScene();
    if (!scene) return nullptr;
    return path.empty() ? scene : scene->getChildByPath(path);
}

// Values read straight from the node are in its parent's space, such as position; only "box" is
// converted to world space. A name not listed here gives null, not an error.
Json nodeProperty(const Node* node, const std::string& property) {
    if (property == "name") return node->getName();
    if (property == "tag") return node->getTag();
    if (property == "position") return pair(node->getPositionX(), node->getPositionY());
    if (property == "anchor") return pair(node->getAnchorPoint().x, node->getAnchorPoint().y);
    if (property == "size") return pair(node->getContentSize().width, node->getContentSize().height);
    if (property == "scale") return pair(node->getScaleX(), node->getScaleY());
    if (property == "rotation") return num(node->getRotation());
    if (property == "visible") return node->isVisible();
    if (property == "opacity") return node->getOpacity();
    if (property == "color") return Json::array({node->getColor().r, node->getColor().g, node->getColor().b});
    if (property == "z") return Json::array({node->getLocalZOrder(), num(node->getGlobalZOrder())});
    if (property == "box") {
        // The content rectangle in design units of the whole screen.
        const Size s = node->getContentSize();
        // All four corners are needed because a turned or mirrored node can have any of them as
        // its lowest or leftmost. A 100 by 50 node turned by 90 degrees gives a box 50 wide and
        // 100 high.
        const Vec2 corners[4] = {node->convertToWorldSpace({0, 0}), node->convertToWorldSpace({s.width, 0}),
                                 node->convertToWorldSpace({0, s.height}),
                                 node->convertToWorldSpace({s.width, s.height})};
        float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (const Vec2& c : corners) {
            x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
        }
        // The order is left, bottom, width, height, so the last two are never negative.
        return Json::array({num(x0), num(y0), num(x1 - x0), num(y1 - y0)});
    }
    if (property == "running") return node->isRunning();
    if (property == "actions") return node->getNumberOfRunningActions();
    if (property == "children") return node->getChildrenCount();
    if (property == "texture") {
        // A sprite's picture file ("" for none); null for a node that is not a sprite.
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        if (!sprite) return nullptr;
        return sprite->getTexture() ? sprite->getTexture()->getPath() : std::string();
    }
    return nullptr;
}

// Each output line except the closing summary starts from these members. The time is worked out
// from the frame count, not read from a clock: 10 frames at 1/30 s give 0.333333, however long
// they took to run.
Json header(const ScenarioStep& step, const ScenarioHost& host) {
    Json line;
    line["line"] = step.line;
    line["frame"] = host.framesRun();
    // Game time, rounded to the microsecond so that 1/30 steps print as people expect.
    line["time"] =
        std::round(static_cast<double>(host.framesRun()) * director().getAnimationInterval() * 1e6) / 1e6;
    return line;
}

} // namespace

// __cxa_demangle allocates its result with malloc, so the pointer must be released with std::free,
// not delete. If it fails, the raw type name is returned, so the answer is still usable as a
// label.
std::string demangled(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string runningSceneClass() {
    const Scene* scene = director().getRunningScene();
    if (!scene) return "";
    const std::string sceneClass = demangled(typeid(*scene));
    // Only a scene whose exact class is tg::Scene gives way to its first child; a subclass keeps
    // its own name, and so does a plain scene with no children. dumpScene applies the same rule
    // and should change with this one.
    if (sceneClass == "tg::Scene" && !scene->getChildren().empty()) {
        const Node* first = scene->getChildren().front();
        return demangled(typeid(*first));
    }
    return sceneClass;
}

// A game that ends early sets "done" to false but is not a failure by itself, so the answer can
// still be true. The count lives in the runner, so a second run on the same object starts with the
// failures of the first.
bool ScenarioRunner::run(const std::vector<ScenarioStep>& steps) {
    bool ended = false;
    for (const ScenarioStep& step : steps) {
        if (!play(step)) {
            ended = true;
            break;
        }
    }
    Json summary;
    summary["frame"] = host_.framesRun();
    summary["done"] = !ended;
    summary["failures"] = failures_;
    write(summary.dump());
    return failures_ == 0;
}

// Flushing after every line lets a reader follow the run as it goes, and keeps the lines already
// written if the game crashes later.
void ScenarioRunner::write(const std::string& jsonLine) {
    out_ << jsonLine << '\n' << std::flush;
}

// The one place where failures_ grows. The dump and command methods report through here, and play
// ignores the bool they return, so a new failure path must call this to affect the result of the
// run.
void ScenarioRunner::error(const ScenarioStep& step, const std::string& what) {
    ++failures_;
    Json line = header(step, host_);
    line["error"] = what;
    write(line.dump());
}

// Zero or fewer frames run nothing and answer true. False means the host has no further frame, and
// play passes that up to run, which stops.
bool ScenarioRunner::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (!host_.stepFrame()) return false;
    }
    return true;
}

// A point target is taken as given, without the screen check that a node's centre must pass. On
// failure the error is already written, and out may hold the off-screen centre, so callers must
// not use it then.
bool ScenarioRunner::resolve(const ScenarioTarget& target, Vec2& out, const ScenarioStep& step) {
    if (!target.isPath) {
        out = target.point;
        return true;
    }
    const Node* node = findNode(target.path);
    if (!node) {
        error(step, "no node at \"" + target.path + "\"");
        return false;
    }
    out = centreOf(node);
    // A finger cannot touch what lies outside the screen (a node slid out or not yet in).
    const Vec2 origin = director().getVisibleOrigin();
    const Size size = director().getVisibleSize();
    // The test is written as "not inside", so a NaN coordinate is refused too. The edges count as
    // inside: with origin 0 and width 800, x = 800 passes and 800.5 does not.
    if (!(out.x >= origin.x && out.x <= origin.x + size.width && out.y >= origin.y &&
          out.y <= origin.y + size.height)) {
        char where[64];
        std::snprintf(where, sizeof where, "(%.1f, %.1f)", out.x, out.y);
        error(step, "node \"" + target.path + "\" is off the screen at " + where);
        return false;
    }
    return true;
}

// Answers false only when the game has ended; a failed step counts and the run goes on.
bool ScenarioRunner::play(const ScenarioStep& step) {
    using Kind = ScenarioStep::Kind;
    EventDispatcher& events = director().getEventDispatcher();
    Vec2 at, to;
    switch (step.kind) {
    case Kind::Wait: {
        const int frames =
            step.seconds >= 0
                ? static_cast<int>(framesForSeconds(step.seconds, director().getAnimationInterval()))
                : step.frames;
        return stepFrames(frames);
    }
    case Kind::Tap:
        if (!resolve(step.target, at, step)) return true;
        // Both halves go out with no frame between them, so the game handles the whole tap before
        // its next step.
        events.dispatchTouch(TouchPhase::Began, 0, at);
        events.dispatchTouch(TouchPhase::Ended, 0, at);
        touching_ = false;
        return true;
    case Kind::Press:
        if (!resolve(step.target, at, step)) return true;
        events.dispatchTouch(TouchPhase::Began, 0, at);
        // Kept only once the target has resolved, so a failed Press or Move leaves the last good
        // point for Release.
        touchAt_ = at;
        touching_ = true;
        return true;
    case Kind::Move:
        if (!resolve(step.target, at, step)) return true;
        events.dispatchTouch(TouchPhase::Moved, 0, at);
        touchAt_ = at;
        return true;
    case Kind::Release:
        at = touchAt_;
        if (step.hasTarget && !resolve(step.target, at, step)) return true;
        events.dispatchTouch(TouchPhase::Ended, 0, at);
        touching_ = false;
        return true;
    case Kind::Drag: {
        // Both ends are resolved before the touch begins, so a bad destination never leaves a
        // finger down. The destination is therefore where the node stood at the start, even if it
        // moves during the drag.
        if (!resolve(step.target, at, step) || !resolve(step.to, to, step)) return true;
        events.dispatchTouch(TouchPhase::Began, 0, at);
        for (int i = 1; i <= step.frames; ++i) {
            // Counting from 1 makes the last move land on the destination: with 4 frames t is
            // 0.25, 0.5, 0.75 and 1. With 0 frames the loop is skipped and the touch goes straight
            // from Began to Ended.
            const float t = static_cast<float>(i) / static_cast<float>(step.frames);
            events.dispatchTouch(TouchPhase::Moved, 0, at + (to - at) * t);
            // If the game ends here, the drag stops without sending Ended.
            if (!stepFrames(1)) return false;
        }
        events.dispatchTouch(TouchPhase::Ended, 0, to);
        touching_ = false;
        return true;
    }
    case Kind::Key:
        events.dispatchKey(step.key, true);
        events.dispatchKey(step.key, false);
        return true;
    case Kind::Echo: {
        Json line = header(step, host_);
        line["echo"] = step.text;
        write(line.dump());
        return true;
    }
    case Kind::DumpScene:
        dumpScene(step);
        return true;
    case Kind::DumpNode:
        dumpNode(step);
        return true;
    case Kind::DumpSettings:
        dumpSettings(step);
        return true;
    case Kind::DumpSounds:
        dumpSounds(step);
        return true;
    case Kind::DumpFrame:
        dumpFrame(step);
        return true;
    case Kind::Command:
        runCommand(step);
        return true;
    }
    return true;
}

void ScenarioRunner::dumpScene(const ScenarioStep& step) {
    Json line = header(step, host_);
    line["dump"] = "scene";
    const Scene* scene = director().getRunningScene();
    if (!scene) {
        line["scene"] = nullptr;
        write(line.dump());
        return;
    }
    // A game scene is a plain scene holding its class's layer: that layer's class names the scene.
    Json layers = Json::array();
    // typeid on the dereferenced child gives its actual class, not Node.
    for (const Node* child : scene->getChildren())
        layers.push_back(demangled(typeid(*child)));
    const std::string sceneClass = demangled(typeid(*scene));
    line["class"] = (sceneClass == "tg::Scene" && !layers.empty()) ? layers.front() : Json(sceneClass);
    line["scene"] = sceneClass;
    line["layers"] = layers;
    line["transition"] = director().isInTransition();
    write(line.dump());
}

bool ScenarioRunner::dumpNode(const ScenarioStep& step) {
    const Node* node = findNode(step.text);
    if (!node) {
        error(step, "no node at \"" + step.text + "\"");
        return false;
    }
    Json line = header(step, host_);
    line["dump"] = "node";
    line["path"] = step.text;
    line["class"] = demangled(typeid(*node));
    // Without arguments the full default list is dumped; otherwise just the named properties, in
    // the order given.
    const auto& properties = step.args.empty() ? scenarioNodeProperties() : step.args;
    for (const auto& property : properties)
        line[property] = nodeProperty(node, property);
    write(line.dump());
    return true;
}

bool ScenarioRunner::dumpSettings(const ScenarioStep& step) {
    Json line = header(step, host_);
    line["dump"] = "settings";
    Json values = Json::object();
    const SettingsStore& store = SettingsStore::instance();
    for (const std::string& arg : step.args) {
        // The last colon splits off the type, so a key may hold colons itself: "a:b:int" reads key
        // "a:b" as an int. An untyped key that contains a colon would lose its tail.
        const std::size_t colon = arg.rfind(':');
        const std::string key = colon == std::string::npos ? arg : arg.substr(0, colon);
        const std::string type = colon == std::string::npos ? "" : arg.substr(colon + 1);
        // Checked before any getter, so a setting that was never written shows as null and cannot
        // be mistaken for a stored value.
        if (!store.hasKey(key)) {
            values[key] = nullptr;
        } else if (type == "bool") {
            values[key] = store.getBool(key);
        } else if (type == "int") {
            values[key] = store.getInt(key);
        } else if (type == "float") {
            values[key] = num(store.getFloat(key));
        } else if (type == "text") {
            values[key] = store.getString(key);
        } else {
            values[key] = Json::parse(store.valueAsJson(key), nullptr, false);
        }
    }
    line["values"] = values;
    write(line.dump());
    return true;
}

bool ScenarioRunner::dumpSounds(const ScenarioStep& step) {
    // The log exists only when the installed player is the recording one, so the cast doubles as
    // the check.
    const auto* recording = dynamic_cast<const RecordingAudioPlayer*>(&AudioPlayer::instance());
    if (!recording) {
        error(step, "no sound log: sound is only recorded in headless runs");
        return false;
    }
    Json line = header(step, host_);
    line["dump"] = "sounds";
    line["log"] = recording->log();
    write(line.dump());
    return true;
}

bool ScenarioRunner::dumpFrame(const ScenarioStep& step) {
    std::string why;
    if (!host_.saveFrame(step.text, why)) {
        error(step, "frame not written to " + step.text + ": " + why);
        return false;
    }
    Json line = header(step, host_);
    line["dump"] = "frame";
    line["file"] = step.text;
    write(line.dump());
    return true;
}

bool ScenarioRunner::runCommand(const ScenarioStep& step) {
    const ScenarioCommands::Entry* entry = ScenarioCommands::instance().find(step.text);
    if (!entry) {
        error(step, "the command \"" + step.text + "\" is gone");
        return false;
    }
    // The callback holds references to this step and runner, so it must not outlive the call; the
    // empty function set after the handler drops it. A handler may write several lines, each with
    // a fresh header.
    ScenarioCommands::instance().setOutput([&](const std::string& objectJson) {
        Json line = header(step, host_);
        const Json members = Json::parse(objectJson, nullptr, false);
        // Members of the command's object replace header members of the same name. Text that does
        // not parse to an object is left out, and the line then carries the header alone.
        if (members.is_object()) line.update(members);
        write(line.dump());
    });
    // An empty string from the handler means success; any other text is the reason for the
    // failure.
    const std::string why = entry->handler(step.args);
    ScenarioCommands::instance().setOutput({});
    if (!why.empty()) {
        error(step, step.text + ": " + why + (entry->usage.empty() ? "" : " (usage: " + entry->usage + ")"));
        return false;
    }
    return true;
}

} // namespace tg::host
