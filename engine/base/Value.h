#pragma once
// Reference-counted value containers: a text value, an array of values and a dictionary of
// named values. The game builds message parameters with them. A container retains what it
// holds and releases it when the value is replaced or the container goes; the values may be
// any Ref (a reader that only knows these three kinds skips the others).
//
//   Dictionary* params = Dictionary::create();
//   params->setObject(String::create("loadADMob"), "bundleid");

#include "engine/base/Ref.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace tg {

class String : public Ref {
public:
    // Auto-released.
    static String* create(std::string text);
    const std::string& getString() const { return text_; }

protected:
    String() = default;
    template <class T, class... Args> friend T* makeAutoreleased(Args&&...);
    bool init(std::string text);

private:
    std::string text_;
};

class Array : public Ref {
public:
    // Empty; auto-released.
    static Array* create();
    // Appends value and retains it; nullptr is ignored.
    void addObject(Ref* value);
    std::size_t count() const { return items_.size(); }
    // nullptr when index is out of range.
    Ref* getObjectAtIndex(std::size_t index) const;
    void removeAllObjects() { items_.clear(); }

protected:
    Array() = default;
    template <class T, class... Args> friend T* makeAutoreleased(Args&&...);
    bool init() { return true; }

private:
    std::vector<RefPtr<Ref>> items_;
};

class Dictionary : public Ref {
public:
    // Empty; auto-released.
    static Dictionary* create();
    // Stores value under key and retains it, releasing the value it replaces; nullptr removes key.
    void setObject(Ref* value, const std::string& key);
    // nullptr when key is absent.
    Ref* objectForKey(const std::string& key) const;
    void removeObjectForKey(const std::string& key) { items_.erase(key); }
    std::size_t count() const { return items_.size(); }
    // The keys in sorted order.
    std::vector<std::string> allKeys() const;
    // Key → value, sorted by key.
    const std::map<std::string, RefPtr<Ref>>& entries() const { return items_; }

protected:
    Dictionary() = default;
    template <class T, class... Args> friend T* makeAutoreleased(Args&&...);
    bool init() { return true; }

private:
    std::map<std::string, RefPtr<Ref>> items_;
};

} // namespace tg
