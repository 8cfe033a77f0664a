/*
 * Builds the containers through makeAutoreleased and holds their elements in RefPtr, so retaining
 * and releasing follow from the vector and map operations. The object getters return borrowed
 * pointers; a caller that keeps one must retain it.
 */
#include "engine/base/Value.h"

#include <utility>

namespace tg {

String* String::create(std::string text) {
    return makeAutoreleased<String>(std::move(text));
}

bool String::init(std::string text) {
    text_ = std::move(text);
    return true;
}

Array* Array::create() {
    return makeAutoreleased<Array>();
}

void Array::addObject(Ref* value) {
    if (value) items_.emplace_back(value);
}

Ref* Array::getObjectAtIndex(std::size_t index) const {
    return index < items_.size() ? items_[index].get() : nullptr;
}

Dictionary* Dictionary::create() {
    return makeAutoreleased<Dictionary>();
}

void Dictionary::setObject(Ref* value, const std::string& key) {
    if (!value) {
        items_.erase(key);
        return;
    }
    // The new value is retained before the old one is released, so storing the same object again
    // does not destroy it.
    items_[key] = RefPtr<Ref>(value);
}

Ref* Dictionary::objectForKey(const std::string& key) const {
    const auto it = items_.find(key);
    return it == items_.end() ? nullptr : it->second.get();
}

std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(items_.size());
    for (const auto& [key, value] : items_)
        keys.push_back(key);
    return keys;
}

} // namespace tg
