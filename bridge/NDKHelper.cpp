#include "bridge/NDKHelper.h"

#include "common/SettingsKeys.h"
#include "bridge/Outgoing.h"
#include "bridge/ScreenHeight.h"
#include "bridge/jni/Utf16.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/storage/SettingsStore.h"

#include <algorithm>
#include <climits>
#include <string_view>

std::vector<NDKCallbackNode> NDKHelper::selectorList;

namespace {

// Containers nested deeper than this (or holding themselves) have no JSON form.
constexpr int kMaxDepth = 64;

json_t* jsonString(const std::string& text) {
    // jansson takes UTF-8 only; a bad byte must not cost the whole value.
    const std::string valid = bridge::jni::sanitizeUtf8(text);
    return json_stringn(valid.data(), valid.size());
}

json_t* toJson(tg::Ref* object, int depth) {
    if (!object || depth > kMaxDepth) return nullptr;
    if (auto* text = dynamic_cast<tg::String*>(object)) return jsonString(text->getString());
    if (auto* array = dynamic_cast<tg::Array*>(object)) {
        json_t* out = json_array();
        for (std::size_t i = 0; i < array->count(); ++i)
            if (json_t* item = toJson(array->getObjectAtIndex(i), depth + 1))
                json_array_append_new(out, item);
        return out;
    }
    if (auto* dictionary = dynamic_cast<tg::Dictionary*>(object)) {
        json_t* out = json_object();
        for (const auto& [key, value] : dictionary->entries()) {
            json_t* item = toJson(value.get(), depth + 1);
            if (!item) continue;
            const std::string validKey = bridge::jni::sanitizeUtf8(key);
            json_object_setn_new(out, validKey.data(), validKey.size(), item);
        }
        return out;
    }
    return nullptr;
}

// The decimal value of the text's leading digits (after blanks and one sign), 0 when there are
// none, clamped to the int range: the Java side's codes and heights are small numbers, and a huge
// one must not overflow.
int leadingInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

bool isString(json_t* value, std::string_view text) {
    return json_is_string(value) &&
           std::string_view(json_string_value(value), json_string_length(value)) == text;
}

// params["bundleid"] when it is a string.
bool bundleId(json_t* params, int& out) {
    json_t* value = json_object_get(params, "bundleid");
    if (!json_is_string(value)) return false;
    out = leadingInt(std::string_view(json_string_value(value), json_string_length(value)));
    return true;
}

} // namespace

json_t* NDKHelper::GetJsonFromObject(tg::Ref* object) {
    return toJson(object, 0);
}

void NDKHelper::HandleMessage(json_t* methodName, json_t* methodParams) {
    if (!json_is_string(methodName)) return;
    tg::SettingsStore& store = tg::SettingsStore::instance();

    if (isString(methodName, "returnFromUnity")) {
        int code = 0;
        if (!bundleId(methodParams, code)) return;
        TG_LOG_DEBUG("returnFromUnity %d", code);
        if (code == 0)
            store.setBool(keys::unityAdLoaded, true);
        else if (code == 5)
            store.setBool(keys::unityAdLoaded, false);
        else if (keys::isVideoCode(code))
            store.setBool(keys::videoViewed(code), true);
        return;
    }

    TG_LOG_DEBUG("in helper");
    if (isString(methodName, "returnFromBanner")) {
        int height = 0;
        if (!bundleId(methodParams, height)) return;
        store.setInt(keys::adData, height);
        store.setBool(keys::scaleY, true);
        TG_LOG_DEBUG("ad size form java %f", static_cast<double>(height));
        TG_LOG_DEBUG("device scene height %d", bridge::screenPixelHeight());
        // The banner stays hidden until a scene is squeezed for it, which shows it again.
        bridge::sendMessage("hideAd", nullptr);
        TG_LOG_DEBUG("breaked here");
    }
}

void NDKHelper::AddSelector(const std::string& groupName, const std::string& name, SEL_CallFuncND selector,
                            tg::Node* target) {
    selectorList.emplace_back(groupName, name, selector, target);
}

void NDKHelper::RemoveSelectorsInGroup(const std::string& groupName) {
    std::erase_if(selectorList, [&](const NDKCallbackNode& node) { return node.getGroup() == groupName; });
}
