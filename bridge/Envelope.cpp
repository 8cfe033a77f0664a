/*
 * Envelope texts are built here from either a game object or JSON text; both paths meet in
 * envelopeText, which consumes the parameters' reference.
 */
#include "bridge/Envelope.h"

#include "bridge/NDKHelper.h"
#include "bridge/jni/Utf16.h"

#include <cstdlib>

namespace bridge {

namespace {

// Takes params (a new reference, or nullptr for none).
std::string envelopeText(const std::string& name, json_t* params) {
    json_t* envelope = json_object();
    // Jansson rejects strings that aren't valid UTF-8, which would leave the envelope without its
    // name member.
    const std::string validName = jni::sanitizeUtf8(name);
    json_object_set_new(envelope, kNameKey, json_stringn(validName.data(), validName.size()));
    if (params) json_object_set_new(envelope, kParamsKey, params);
    // ASCII escapes keep the text valid in the JVM's modified UTF-8 as well.
    char* text = json_dumps(envelope, JSON_COMPACT | JSON_ENSURE_ASCII);
    // Also releases params, whose reference the envelope took over.
    json_decref(envelope);
    if (!text) return {};
    std::string out(text);
    std::free(text);
    return out;
}

} // namespace

std::string encodeEnvelope(const std::string& name, tg::Ref* params) {
    if (name.empty()) return {};
    return envelopeText(name, NDKHelper::GetJsonFromObject(params));
}

std::string composeEnvelope(const std::string& name, const std::string& paramsJson, std::string& error) {
    error.clear();
    if (name.empty()) {
        error = "the message name is empty";
        return {};
    }
    json_t* params = nullptr;
    // Empty text leaves params null and the member out, while the text null parses to a JSON null
    // that is kept.
    if (!paramsJson.empty()) {
        json_error_t parseError;
        // JSON_DECODE_ANY admits bare values such as 5 or "x"; by default only an object or array
        // parses.
        params = json_loadb(paramsJson.data(), paramsJson.size(), JSON_DECODE_ANY, &parseError);
        if (!params) {
            error = std::string("the parameters are not JSON: ") + parseError.text;
            return {};
        }
    }
    return envelopeText(name, params);
}

} // namespace bridge
