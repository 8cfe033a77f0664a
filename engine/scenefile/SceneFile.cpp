/*
 * Turns the JSON text of a scene file into plain node and timeline data, or into one fault message
 * that names the place. SceneFile::parse() reads the text into a document, then a Checker walks it
 * from the top: the header fields, the node tree by recursion, and last the optional timeline.
 * Each step passes down a path such as "root.children[0]", which becomes the front of the message.
 * Checking is strict, so unknown fields and out-of-range numbers refuse the whole file, and a
 * partly filled result never reaches the caller.
 */
#include "engine/scenefile/SceneFile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <set>
#include <utility>

namespace tg {

using Json = nlohmann::json;

// The pointer leads into the animations list, so it holds only until that list changes or the data
// goes away. The first match is enough, because the timeline check refuses two animations of one
// name.
const AnimationInfo* TimelineData::findAnimation(const std::string& name) const {
    for (const AnimationInfo& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

namespace {

struct EaseName {
    const char* name;
    EaseType type;
};

// "linear" and "step" are not in this table: Checker::key() handles them first, as they set a
// KeyEase of their own and need no curve.
constexpr EaseName kEaseNames[] = {
    {"sineIn", EaseType::SineIn},
    {"sineOut", EaseType::SineOut},
    {"sineInOut", EaseType::SineInOut},
    {"quadIn", EaseType::QuadIn},
    {"quadOut", EaseType::QuadOut},
    {"quadInOut", EaseType::QuadInOut},
    {"cubicIn", EaseType::CubicIn},
    {"cubicOut", EaseType::CubicOut},
    {"cubicInOut", EaseType::CubicInOut},
    {"exponentialIn", EaseType::ExponentialIn},
    {"exponentialOut", EaseType::ExponentialOut},
    {"exponentialInOut", EaseType::ExponentialInOut},
    {"backIn", EaseType::BackIn},
    {"backOut", EaseType::BackOut},
    {"backInOut", EaseType::BackInOut},
    {"bounceIn", EaseType::BounceIn},
    {"bounceOut", EaseType::BounceOut},
    {"bounceInOut", EaseType::BounceInOut},
    {"elasticIn", EaseType::ElasticIn},
    {"elasticOut", EaseType::ElasticOut},
    {"elasticInOut", EaseType::ElasticInOut},
};

struct KindName {
    const char* name;
    NodeKind kind;
};

constexpr KindName kKindNames[] = {
    {"node", NodeKind::Node},         {"sprite", NodeKind::Sprite},           {"bone", NodeKind::Bone},
    {"particle", NodeKind::Particle}, {"progressBar", NodeKind::ProgressBar}, {"ref", NodeKind::Ref},
};

struct PropertyName {
    const char* name;
    TrackProperty property;
};

constexpr PropertyName kPropertyNames[] = {
    {"position", TrackProperty::Position}, {"scale", TrackProperty::Scale},
    {"rotation", TrackProperty::Rotation}, {"opacity", TrackProperty::Opacity},
    {"color", TrackProperty::Color},       {"visible", TrackProperty::Visible},
    {"picture", TrackProperty::Picture},
};

// Fields allowed on a node of any kind. A new common field needs an entry here as well as a read
// in Checker::node(); without the entry, onlyFields() refuses each file that uses it.
const std::initializer_list<const char*> kCommonNodeFields = {
    "kind",     "name",    "tag",     "position", "anchor", "size",    "scale",
    "rotation", "visible", "opacity", "color",    "z",      "globalZ", "userData"};

// Checks one file, remembering the first fault with its place. Every read answers false on a
// fault so callers can stop at once.
class Checker {
public:
    // Empty as long as nothing has gone wrong.
    std::string fault;

    // The constant false lets a caller report and leave in one return statement. A later fault
    // does not overwrite the first, so the message names the place where checking first failed.
    bool fail(const std::string& where, const std::string& what) {
        if (fault.empty()) fault = where + ": " + what;
        return false;
    }

    // A misspelt optional field would otherwise pass unnoticed, as if it were absent. Callers run
    // object() first, so that items() yields field names rather than array positions.
    bool onlyFields(const Json& object, const std::string& where, std::initializer_list<const char*> common,
                    std::initializer_list<const char*> own) {
        for (const auto& item : object.items()) {
            bool known = false;
            for (const char* f : common)
                known = known || item.key() == f;
            for (const char* f : own)
                known = known || item.key() == f;
            if (!known) return fail(where, "unknown field '" + item.key() + "'");
        }
        return true;
    }

    bool object(const Json& j, const std::string& where) {
        return j.is_object() || fail(where, "expected an object");
    }

    bool number(const Json& j, const std::string& where, float& out) {
        if (!j.is_number()) return fail(where, "expected a number");
        double d = j.get<double>();
        // The range is tested in double, before narrowing: 1e39 is a finite double but lies beyond
        // the largest float, and converting it would be undefined.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
            return fail(where, "number out of range");
        out = static_cast<float>(d);
        return true;
    }

    bool integer(const Json& j, const std::string& where, int& out,
                 long long lo = std::numeric_limits<int>::min(),
                 long long hi = std::numeric_limits<int>::max()) {
        if (!j.is_number()) return fail(where, "expected an integer");
        double d = j.get<double>();
        // A number written with a fraction or an exponent passes when its value is whole: 3.0 is
        // read as 3, while 3.5 is refused.
        if (j.is_number_float() && d != std::floor(d)) return fail(where, "expected an integer");
        // The parser stores non-negative integers as unsigned, and these are compared as integers
        // because a double cannot hold each large one exactly. The lower bound is skipped for
        // them, which is right only while lo is zero or less, as it is for the callers here.
        // Negative and floating values are compared as doubles, so -1 fails against a lo of 0.
        if (j.is_number_unsigned() ? j.get<unsigned long long>() > static_cast<unsigned long long>(hi)
                                   : (d < static_cast<double>(lo) || d > static_cast<double>(hi)))
            return fail(where,
                        "expected an integer from " + std::to_string(lo) + " to " + std::to_string(hi));
        out = j.is_number_float() ? static_cast<int>(d) : static_cast<int>(j.get<long long>());
        return true;
    }

    bool byte(const Json& j, const std::string& where, std::uint8_t& out) {
        int v = 0;
        if (!integer(j, where, v, 0, 255)) return false;
        // The bounds passed above make this narrowing lossless; unchecked, 256 would wrap to 0.
        out = static_cast<std::uint8_t>(v);
        return true;
    }

    bool string(const Json& j, const std::string& where, std::string& out) {
        if (!j.is_string()) return fail(where, "expected a string");
        out = j.get<std::string>();
        return true;
    }

    bool boolean(const Json& j, const std::string& where, bool& out) {
        if (!j.is_boolean()) return fail(where, "expected true or false");
        out = j.get<bool>();
        return true;
    }

    // The caller's array must have room for count floats. The length has to match exactly, and a
    // bad element is named by its index, as in "root.position[1]". Elements before the bad one
    // have already been written by then.
    bool numbers(const Json& j, const std::string& where, float* out, std::size_t count) {
        if (!j.is_array() || j.size() != count)
            return fail(where, "expected an array of " + std::to_string(count) + " numbers");
        for (std::size_t i = 0; i < count; ++i)
            if (!number(j[i], where + "[" + std::to_string(i) + "]", out[i])) return false;
        return true;
    }

    bool vec2(const Json& j, const std::string& where, Vec2& out) {
        float v[2];
        if (!numbers(j, where, v, 2)) return false;
        out = {v[0], v[1]};
        return true;
    }

    // A number scales both axes.
    bool scale(const Json& j, const std::string& where, Vec2& out) {
        if (j.is_number()) {
            float s = 0;
            if (!number(j, where, s)) return false;
            out = {s, s};
            return true;
        }
        // Tested here although vec2() also refuses a non-array, so that the message mentions the
        // single number that is allowed too.
        if (!j.is_array()) return fail(where, "expected a number or an array of 2 numbers");
        return vec2(j, where, out);
    }

    bool color(const Json& j, const std::string& where, Color3B& out) {
        if (!j.is_array() || j.size() != 3) return fail(where, "expected an array of 3 integers 0..255");
        std::uint8_t c[3];
        for (std::size_t i = 0; i < 3; ++i)
            if (!byte(j[i], where + "[" + std::to_string(i) + "]", c[i])) return false;
        out = {c[0], c[1], c[2]};
        return true;
    }

    // Reads an optional field with one of the readers above.
    template <class T, class Read>
    bool optional(const Json& object, const char* key, const std::string& where, std::optional<T>& out,
                  Read read) {
        // An absent field is no fault and leaves out as it was, which lets the user of the data
        // tell "not given" from a given value that equals the default. A field that is present but
        // malformed does fail, and out is assigned only after a good read.
        auto it = object.find(key);
        if (it == object.end()) return true;
        T value{};
        if (!(this->*read)(*it, where + "." + key, value)) return false;
        out = value;
        return true;
    }

    bool requiredString(const Json& object, const char* key, const std::string& where, std::string& out) {
        auto it = object.find(key);
        if (it == object.end()) return fail(where, "missing field '" + std::string(key) + "'");
        return string(*it, where + "." + key, out);
    }

    bool node(const Json& j, const std::string& where, NodeSpec& out);
    bool timeline(const Json& j, const std::string& where, TimelineData& out);

private:
    bool size(const Json& j, const std::string& where, Size& out) {
        Vec2 v;
        if (!vec2(j, where, v)) return false;
        out = {v.x, v.y};
        return true;
    }
    bool anyNumber(const Json& j, const std::string& where, float& out) { return number(j, where, out); }
    // optional() calls its reader through a member pointer with three arguments. Default arguments
    // are not part of a pointer's type, so integer() cannot be passed directly and this wrapper
    // fills in the full int range.
    bool anyInteger(const Json& j, const std::string& where, int& out) { return integer(j, where, out); }
    bool track(const Json& j, const std::string& where, int duration, TimelineTrack& out);
    bool key(const Json& j, const std::string& where, TrackProperty property, TrackKey& out);
};

// Reads one node and then its children, depth first. The kind comes first because it decides which
// other fields are allowed and which are required. A node that fails may be left half filled,
// which does no harm because parse() then drops the whole file.
bool Checker::node(const Json& j, const std::string& where, NodeSpec& out) {
    if (!object(j, where)) return false;
    out.where = where;
    auto kindIt = j.find("kind");
    if (kindIt == j.end()) return fail(where, "missing field 'kind'");
    std::string kind;
    if (!string(*kindIt, where + ".kind", kind)) return false;
    bool known = false;
    for (const KindName& k : kKindNames)
        if (kind == k.name) {
            out.kind = k.kind;
            known = true;
        }
    if (!known) return fail(where + ".kind", "unknown kind '" + kind + "'");

    bool ok = false;
    // Each kind adds its own fields to the common ones, so a "picture" on a plain node is refused
    // rather than ignored. A ref takes no "children", and the children step further down therefore
    // finds none for it.
    switch (out.kind) {
    case NodeKind::Node:
    case NodeKind::Bone:
        ok = onlyFields(j, where, kCommonNodeFields, {"children"});
        break;
    case NodeKind::Sprite:
        ok = onlyFields(j, where, kCommonNodeFields, {"children", "picture"});
        break;
    case NodeKind::Particle:
        ok = onlyFields(j, where, kCommonNodeFields, {"children", "particle"});
        break;
    case NodeKind::ProgressBar:
        ok = onlyFields(j, where, kCommonNodeFields, {"children", "picture", "percent"});
        break;
    case NodeKind::Ref:
        ok = onlyFields(j, where, kCommonNodeFields, {"file"});
        break;
    }
    if (!ok) return false;

    if (!optional(j, "name", where, out.name, &Checker::string) ||
        !optional(j, "tag", where, out.tag, &Checker::anyInteger) ||
        !optional(j, "position", where, out.position, &Checker::vec2) ||
        !optional(j, "anchor", where, out.anchor, &Checker::vec2) ||
        !optional(j, "size", where, out.size, &Checker::size) ||
        !optional(j, "scale", where, out.scale, &Checker::scale) ||
        !optional(j, "rotation", where, out.rotation, &Checker::anyNumber) ||
        !optional(j, "visible", where, out.visible, &Checker::boolean) ||
        !optional(j, "opacity", where, out.opacity, &Checker::byte) ||
        !optional(j, "color", where, out.color, &Checker::color) ||
        !optional(j, "z", where, out.z, &Checker::anyInteger) ||
        !optional(j, "globalZ", where, out.globalZ, &Checker::anyNumber) ||
        !optional(j, "userData", where, out.userData, &Checker::string))
        return false;

    // The fields of a single kind: a sprite may go without a picture, but a progress bar may not,
    // and a particle or ref must name its source.
    switch (out.kind) {
    case NodeKind::Sprite:
        // The contains() test has to come first, since operator[] on a const JSON object requires
        // the key to exist.
        if (j.contains("picture") && !string(j["picture"], where + ".picture", out.picture)) return false;
        break;
    case NodeKind::Particle:
        if (!requiredString(j, "particle", where, out.particle)) return false;
        break;
    case NodeKind::ProgressBar:
        if (!requiredString(j, "picture", where, out.picture)) return false;
        if (j.contains("percent") && !number(j["percent"], where + ".percent", out.percent)) return false;
        break;
    case NodeKind::Ref:
        if (!requiredString(j, "file", where, out.file)) return false;
        break;
    case NodeKind::Node:
    case NodeKind::Bone:
        break;
    }

    auto children = j.find("children");
    if (children == j.end()) return true;
    if (!children->is_array()) return fail(where + ".children", "expected an array of nodes");
    // The list gets its full size before the recursion, so the reference handed to each call is
    // not moved by a growing vector. Paths nest on the way down, as in
    // "root.children[0].children[2]".
    out.children.resize(children->size());
    for (std::size_t i = 0; i < children->size(); ++i)
        if (!node((*children)[i], where + ".children[" + std::to_string(i) + "]", out.children[i]))
            return false;
    return true;
}

// The shape of "value" depends on the property of the track, so track() must have settled the
// property before it reads any key. Numeric values go into the slots of out.value from index 0,
// and a picture name goes into its own string.
bool Checker::key(const Json& j, const std::string& where, TrackProperty property, TrackKey& out) {
    if (!object(j, where) || !onlyFields(j, where, {"frame", "value", "ease"}, {})) return false;
    auto frame = j.find("frame");
    if (frame == j.end()) return fail(where, "missing field 'frame'");
    // Only the lower bound is tested here; track() knows the duration and tests the upper one.
    if (!integer(*frame, where + ".frame", out.frame, 0)) return false;
    auto value = j.find("value");
    if (value == j.end()) return fail(where, "missing field 'value'");
    const std::string at = where + ".value";
    switch (property) {
    case TrackProperty::Position: {
        if (!numbers(*value, at, out.value, 2)) return false;
        break;
    }
    case TrackProperty::Scale: {
        // Goes through scale() so that a key accepts the same two forms as a node: 2 fills both
        // slots with 2, and [2, 1] fills them separately.
        Vec2 s;
        if (!scale(*value, at, s)) return false;
        out.value[0] = s.x;
        out.value[1] = s.y;
        break;
    }
    case TrackProperty::Rotation:
        if (!number(*value, at, out.value[0])) return false;
        break;
    case TrackProperty::Opacity: {
        // Read as a byte first, so that 300 or 0.5 is refused although the slot is a float.
        std::uint8_t o = 0;
        if (!byte(*value, at, o)) return false;
        out.value[0] = o;
        break;
    }
    case TrackProperty::Color: {
        Color3B c;
        if (!color(*value, at, c)) return false;
        out.value[0] = c.r;
        out.value[1] = c.g;
        out.value[2] = c.b;
        break;
    }
    case TrackProperty::Visible: {
        bool v = false;
        if (!boolean(*value, at, v)) return false;
        // Stored as a number so that visibility shares the value slots with the other properties.
        out.value[0] = v ? 1.0f : 0.0f;
        break;
    }
    case TrackProperty::Picture:
        if (!string(*value, at, out.picture)) return false;
        break;
    }
    auto ease = j.find("ease");
    // Without an "ease", out keeps the one TrackKey starts with.
    if (ease == j.end()) return true;
    std::string name;
    if (!string(*ease, where + ".ease", name)) return false;
    if (name == "linear") {
        out.ease = KeyEase::Linear;
        return true;
    }
    if (name == "step") {
        out.ease = KeyEase::Step;
        return true;
    }
    for (const EaseName& e : kEaseNames)
        if (name == e.name) {
            // The two fields belong together: curve is written only along with KeyEase::Curve.
            out.ease = KeyEase::Curve;
            out.curve = e.type;
            return true;
        }
    return fail(where + ".ease", "unknown ease '" + name + "'");
}

// Reads one property's keys for one node path. The property name is resolved before the keys
// because key() needs it to interpret their values.
bool Checker::track(const Json& j, const std::string& where, int duration, TimelineTrack& out) {
    if (!object(j, where) || !onlyFields(j, where, {"path", "property", "keys"}, {})) return false;
    if (!requiredString(j, "path", where, out.path)) return false;
    std::string property;
    if (!requiredString(j, "property", where, property)) return false;
    bool known = false;
    for (const PropertyName& p : kPropertyNames)
        if (property == p.name) {
            out.property = p.property;
            known = true;
        }
    if (!known) return fail(where + ".property", "unknown property '" + property + "'");
    auto keys = j.find("keys");
    if (keys == j.end()) return fail(where, "missing field 'keys'");
    // An empty list is refused, so an accepted track has at least one key.
    if (!keys->is_array() || keys->empty())
        return fail(where + ".keys", "expected a non-empty array of keys");
    out.keys.resize(keys->size());
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const std::string at = where + ".keys[" + std::to_string(i) + "]";
        if (!key((*keys)[i], at, out.property, out.keys[i])) return false;
        // The duration itself is a valid frame: with a duration of 60, a key at 60 passes and one
        // at 61 fails.
        if (out.keys[i].frame > duration)
            return fail(at + ".frame", "frame " + std::to_string(out.keys[i].frame) +
                                           " is past the duration " + std::to_string(duration));
        // Comparing with the previous key is enough to prove the whole list sorted and free of
        // duplicates. Neighbouring keys are thus at least one frame apart, and the distance
        // between them is never zero.
        if (i > 0 && out.keys[i].frame <= out.keys[i - 1].frame)
            return fail(at + ".frame", "key frames must be strictly increasing");
    }
    return true;
}

bool Checker::timeline(const Json& j, const std::string& where, TimelineData& out) {
    if (!object(j, where) || !onlyFields(j, where, {"duration", "animations", "tracks"}, {})) return false;
    auto duration = j.find("duration");
    if (duration == j.end()) return fail(where, "missing field 'duration'");
    // Read before the animations and tracks, as both are checked against it.
    if (!integer(*duration, where + ".duration", out.duration, 0)) return false;

    if (auto animations = j.find("animations"); animations != j.end()) {
        if (!animations->is_array()) return fail(where + ".animations", "expected an array");
        std::set<std::string> names;
        for (std::size_t i = 0; i < animations->size(); ++i) {
            const Json& a = (*animations)[i];
            const std::string at = where + ".animations[" + std::to_string(i) + "]";
            AnimationInfo info;
            if (!object(a, at) || !onlyFields(a, at, {"name", "start", "end"}, {}) ||
                !requiredString(a, "name", at, info.name))
                return false;
            if (!a.contains("start")) return fail(at, "missing field 'start'");
            if (!a.contains("end")) return fail(at, "missing field 'end'");
            if (!integer(a["start"], at + ".start", info.startIndex, 0) ||
                !integer(a["end"], at + ".end", info.endIndex, 0))
                return false;
            // Both ends may coincide, which gives an animation of a single frame. As the start is
            // at least 0 and the end at most the duration, the whole range lies on the timeline.
            if (info.startIndex > info.endIndex || info.endIndex > out.duration)
                return fail(at, "needs start <= end <= duration");
            // insert() reports a name that is already in the set. This has to happen before info
            // is moved into the list, while its name is still intact.
            if (!names.insert(info.name).second)
                return fail(at + ".name", "animation '" + info.name + "' twice");
            out.animations.push_back(std::move(info));
        }
    }

    if (auto tracks = j.find("tracks"); tracks != j.end()) {
        if (!tracks->is_array()) return fail(where + ".tracks", "expected an array");
        // The pair is the identity of a track. One path may have a position track and an opacity
        // track, but a second position track for it is refused, so no two tracks set the same
        // property of one path.
        std::set<std::pair<std::string, TrackProperty>> seen;
        out.tracks.resize(tracks->size());
        for (std::size_t i = 0; i < tracks->size(); ++i) {
            const std::string at = where + ".tracks[" + std::to_string(i) + "]";
            TimelineTrack& t = out.tracks[i];
            if (!track((*tracks)[i], at, out.duration, t)) return false;
            if (!seen.insert({t.path, t.property}).second)
                return fail(at, "a second track of this property for '" + t.path + "'");
        }
    }
    return true;
}

} // namespace

// Returns the data, or nullopt with the reason in fault. On success fault is not touched, so
// callers should test the result and not the text.
std::optional<SceneFile> SceneFile::parse(const std::string& text, std::string& fault) {
    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const Json::exception& e) {
        // A syntax error, but also a number no double holds (an out_of_range, not a parse_error).
        fault = std::string("not valid JSON: ") + e.what();
        return std::nullopt;
    }
    Checker check;
    SceneFile file;
    // The checks sit in a lambda so that each early exit leads to the single place below that
    // hands the fault over.
    auto run = [&] {
        if (!check.object(doc, "file") ||
            !check.onlyFields(doc, "file", {"format", "version", "root", "timeline"}, {}))
            return false;
        std::string format;
        if (!check.requiredString(doc, "format", "file", format)) return false;
        if (format != "twirlgala-scene") return check.fail("file.format", "expected \"twirlgala-scene\"");
        if (!doc.contains("version")) return check.fail("file", "missing field 'version'");
        int version = 0;
        if (!check.integer(doc["version"], "file.version", version)) return false;
        // Tested before the root, so a file of another version is reported as such and not by some
        // node field that fails to match.
        if (version != 1) return check.fail("file.version", "unsupported version " + std::to_string(version));
        if (!doc.contains("root")) return check.fail("file", "missing field 'root'");
        if (!check.node(doc["root"], "root", file.root)) return false;
        // A file without a timeline is valid and keeps the default TimelineData.
        if (doc.contains("timeline") && !check.timeline(doc["timeline"], "timeline", file.timeline))
            return false;
        return true;
    };
    if (!run()) {
        fault = check.fault;
        return std::nullopt;
    }
    return file;
}

} // namespace tg
