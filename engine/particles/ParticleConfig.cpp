/*
 * Reads a particle description from property-list XML and accepts it only as a whole. After the
 * outer shape is checked, DictReader pairs keys with value nodes, and its typed readers then
 * overwrite the defaults of a fresh config one key at a time. A fault does not stop the reading:
 * the first one is kept, later ones are dropped, and the config is handed out only when there is
 * none. Each reader also records the key it asked for, so the check for unknown keys has to come
 * after all of them.
 */
#include "engine/particles/ParticleConfig.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace tg {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

std::string trimmed(const char* s) {
    std::string t(s);
    const auto first = t.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return t.substr(first, t.find_last_not_of(" \t\r\n") - first + 1);
}

// Reads the values of one <dict> by key. The first fault wins: it is the one worth reporting.
class DictReader {
public:
    std::string fault;

    // Expects element children to alternate between <key> and value; haveKey is true while a key
    // waits for its value. <key>speed</key><real>5</real> stores the <real> node under "speed".
    // Comments between them are skipped, and values are not looked into until a typed reader asks
    // for them.
    bool collect(const pugi::xml_node& dict) {
        std::string pendingKey;
        bool haveKey = false;
        for (const pugi::xml_node& n : dict.children()) {
            if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
                if (!trimmed(n.value()).empty())
                    return fail("stray text \"" + trimmed(n.value()) + "\" in <dict>");
                continue;
            }
            if (n.type() != pugi::node_element) continue;
            const std::string tag = n.name();
            if (!haveKey) {
                if (tag != "key") return fail("<" + tag + "> without a <key> before it");
                pendingKey = trimmed(n.child_value());
                haveKey = true;
                continue;
            }
            if (tag == "key") return fail("key \"" + pendingKey + "\" has no value");
            // emplace leaves an existing entry alone and answers false, which is how a repeated
            // key is noticed.
            if (!values_.emplace(pendingKey, n).second)
                return fail("key \"" + pendingKey + "\" is given twice");
            haveKey = false;
        }
        if (haveKey) return fail("key \"" + pendingKey + "\" has no value");
        return true;
    }

    // A missing key is no fault and leaves out as it was, so the caller's default stands; so does
    // a value that is refused.
    void number(const char* key, float& out, float lo = -kInf, float hi = kInf) {
        const pugi::xml_node* n = take(key);
        if (!n) return;
        float v;
        if (!readNumber(*n, key, v)) return;
        if (inRange(key, v, lo, hi)) out = v;
    }

    void integer(const char* key, int& out, int lo, int hi, bool required) {
        const pugi::xml_node* n = take(key);
        if (!n) {
            if (required) fail("required key \"" + std::string(key) + "\" is missing");
            return;
        }
        float v;
        if (!readNumber(*n, key, v)) return;
        // A <real> is accepted too as long as it is whole: 3.0 gives 3, while 3.5 is a fault.
        if (v != std::floor(v)) {
            fail("key \"" + std::string(key) + "\" needs a whole number, not " + trimmed(n->child_value()));
            return;
        }
        if (inRange(key, v, static_cast<float>(lo), static_cast<float>(hi))) out = static_cast<int>(v);
    }

    void numbers(const char* key, float* out, std::size_t count, float lo = -kInf, float hi = kInf) {
        const pugi::xml_node* n = take(key);
        if (!n) return;
        if (std::string(n->name()) != "array") {
            wrongType(key, *n, "an <array> of " + std::to_string(count) + " numbers");
            return;
        }
        // Collected aside first, so out changes only when every item is good and the count is
        // right, never in part.
        std::vector<float> got;
        for (const pugi::xml_node& item : n->children()) {
            if (item.type() != pugi::node_element) continue;
            float v;
            if (!readNumber(item, key, v) || !inRange(key, v, lo, hi)) return;
            got.push_back(v);
        }
        if (got.size() != count) {
            fail("key \"" + std::string(key) + "\" needs " + std::to_string(count) + " numbers, got " +
                 std::to_string(got.size()));
            return;
        }
        for (std::size_t i = 0; i < count; ++i)
            out[i] = got[i];
    }

    void flag(const char* key, bool& out) {
        const pugi::xml_node* n = take(key);
        if (!n) return;
        // The value is the element's name, not its content.
        const std::string tag = n->name();
        if (tag == "true" || tag == "false")
            out = tag == "true";
        else
            wrongType(key, *n, "<true/> or <false/>");
    }

    void text(const char* key, std::string& out) {
        const pugi::xml_node* n = take(key);
        if (!n) return;
        if (std::string(n->name()) == "string")
            out = n->child_value();
        else
            wrongType(key, *n, "a <string>");
    }

    // Every key the format knows has been taken; whatever is left is a typo or a foreign key.
    void rejectUnknown() {
        // The map is sorted, so of several unknown keys the first in byte order is reported:
        // "beta" before "zeta".
        for (const auto& [key, node] : values_)
            if (!taken_.count(key)) {
                fail("unknown key \"" + key + "\"");
                return;
            }
    }

    // Always false, so that a check can record its fault and leave in one return statement.
    bool fail(const std::string& what) {
        if (fault.empty()) fault = what;
        return false;
    }

private:
    const pugi::xml_node* take(const char* key) {
        // Noted even when the key is absent; only keys never asked for count as unknown. The
        // pointer returned stays valid because nothing is added to values_ after collect.
        taken_.insert(key);
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }

    bool readNumber(const pugi::xml_node& n, const char* key, float& out) {
        const std::string tag = n.name();
        if (tag != "real" && tag != "integer") return wrongType(key, n, "a number");
        const std::string s = trimmed(n.child_value());
        char* end = nullptr;
        // strtod sets errno on a range error but never clears it, so an old ERANGE would otherwise
        // reject a good number.
        errno = 0;
        const double v = std::strtod(s.c_str(), &end);
        // The whole text must be used up: "12px" stops at the p and is refused. strtod also
        // accepts "inf" and "nan", which isfinite turns away, and 1e300 fits a double but not the
        // float it is cast to below.
        if (s.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v) ||
            std::fabs(v) > std::numeric_limits<float>::max())
            return fail("key \"" + std::string(key) + "\" has \"" + s + "\", which is not a number");
        if (tag == "integer" && v != std::floor(v))
            return fail("key \"" + std::string(key) + "\" has <integer>" + s +
                        "</integer>, which is not whole");
        out = static_cast<float>(v);
        return true;
    }

    bool inRange(const char* key, float v, float lo, float hi) {
        if (v >= lo && v <= hi) return true;
        // An open end is left out of the message: 0 to infinity reads "at least 0", while 0 to 1
        // reads "0 to 1".
        std::string range = lo == -kInf  ? "at most " + num(hi)
                            : hi == kInf ? "at least " + num(lo)
                                         : num(lo) + " to " + num(hi);
        return fail("key \"" + std::string(key) + "\" is " + num(v) + ", outside " + range);
    }

    bool wrongType(const char* key, const pugi::xml_node& n, const std::string& wanted) {
        return fail("key \"" + std::string(key) + "\" needs " + wanted + ", not <" + n.name() + ">");
    }

    static std::string num(float v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
        return buf;
    }

    std::map<std::string, pugi::xml_node> values_;
    std::set<std::string> taken_;
};

} // namespace

ParticleParseResult parseParticleConfig(const std::string& text) {
    ParticleParseResult result;
    if (text.empty()) {
        result.fault = "the file is empty or missing";
        return result;
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        result.fault =
            std::string("bad XML at byte ") + std::to_string(parsed.offset) + ": " + parsed.description();
        return result;
    }
    const pugi::xml_node plist = doc.document_element();
    if (std::string(plist.name()) != "plist") {
        result.fault = "the root element is <" + std::string(plist.name()) + ">, not <plist>";
        return result;
    }
    pugi::xml_node dict;
    int elements = 0;
    // Comments beside the <dict> are ignored. The loop keeps the last element it meets, so the
    // name test below means something only together with the count of one.
    for (const pugi::xml_node& n : plist.children())
        if (n.type() == pugi::node_element) {
            ++elements;
            dict = n;
        }
    if (elements != 1 || std::string(dict.name()) != "dict") {
        result.fault = "<plist> must hold exactly one <dict>";
        return result;
    }

    DictReader r;
    ParticleConfig c;
    if (r.collect(dict)) {
        int version = 0;
        // The range 1 to 1 makes every other version a fault; the number itself is not used
        // further.
        r.integer("formatVersion", version, 1, 1, true);
        r.integer("maxParticles", c.maxParticles, 1, ParticleConfig::kMaxParticlesLimit, true);
        // The lower bound keeps zero out of the division below.
        r.number("lifespan", c.lifespan, 0.001f);
        r.number("lifespanVariance", c.lifespanVariance, 0);
        // The default rate fills the particle limit within one lifespan: 200 particles living 4
        // give 50. It needs both values read first, and a given "emissionRate" then replaces it.
        c.emissionRate = c.maxParticles / c.lifespan;
        r.number("emissionRate", c.emissionRate, 0);
        r.number("duration", c.duration);
        // A single lower bound cannot express this rule: -1 is a marker, but -0.5 and -2 are
        // faults. "endSize" below works the same way.
        if (c.duration < 0 && c.duration != -1) r.fail("key \"duration\" must be -1 (endless) or at least 0");
        r.number("speed", c.speed);
        r.number("speedVariance", c.speedVariance, 0);
        r.number("angle", c.angle);
        r.number("angleVariance", c.angleVariance, 0);
        float pair[2] = {0, 0};
        r.numbers("gravity", pair, 2);
        c.gravity = {pair[0], pair[1]};
        r.number("startSize", c.startSize, 0);
        r.number("startSizeVariance", c.startSizeVariance, 0);
        r.number("endSize", c.endSize);
        if (c.endSize < 0 && c.endSize != -1)
            r.fail("key \"endSize\" must be -1 (the start size) or at least 0");
        r.number("endSizeVariance", c.endSizeVariance, 0);
        r.numbers("startColor", c.startColor.data(), 4, 0, 1);
        r.numbers("startColorVariance", c.startColorVariance.data(), 4, 0, 1);
        r.numbers("endColor", c.endColor.data(), 4, 0, 1);
        r.numbers("endColorVariance", c.endColorVariance.data(), 4, 0, 1);
        // Cleared because pair still holds the gravity; without a "positionVariance" key those
        // numbers would end up in it.
        pair[0] = pair[1] = 0;
        r.numbers("positionVariance", pair, 2, 0);
        c.positionVariance = {pair[0], pair[1]};
        r.number("rotation", c.rotation);
        r.number("rotationVariance", c.rotationVariance, 0);
        r.number("spin", c.spin);
        r.number("spinVariance", c.spinVariance, 0);
        r.flag("additive", c.additive);
        std::string space = "world";
        r.text("space", space);
        if (space != "world" && space != "local")
            r.fail("key \"space\" must be \"world\" or \"local\", not \"" + space + "\"");
        c.worldSpace = space == "world";
        r.text("texture", c.texture);
        // Read only so that the key counts as known; it must be a <string>, and its text is
        // dropped.
        std::string comment;
        r.text("comment", comment);
        r.rejectUnknown();
    }
    if (!r.fault.empty())
        result.fault = r.fault;
    else
        result.config = c;
    return result;
}

} // namespace tg
