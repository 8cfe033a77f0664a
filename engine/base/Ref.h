#pragma once
// Intrusive reference counting with a per-frame autorelease pool.
//
// An object starts with one reference owned by whoever created it. `create` factories call
// autorelease() on it, so the caller gets a borrowed pointer that lives until the pool is drained
// (once per frame, by the director) unless someone retain()s it. Parents retain their children and
// actions retain their targets; everything else keeps plain pointers.
//
// Counts are not atomic: every Ref lives on the main thread.

#include <cstddef>
#include <utility>
#include <vector>

namespace tg {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++refs_; }
    // Drops one reference; the object is deleted when none is left.
    void release();
    // Hands one reference to the autorelease pool. Returns this.
    Ref* autorelease();
    int referenceCount() const { return refs_; }

    // Number of Ref objects alive in the process (for leak tests).
    static long liveCount();

protected:
    Ref();
    virtual ~Ref();

private:
    int refs_ = 1;
};

// The pool that autorelease() feeds. drain() releases each pending reference once.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object) { pending_.push_back(object); }
    void drain();
    std::size_t size() const { return pending_.size(); }

private:
    std::vector<Ref*> pending_;
};

// A retaining pointer for owners that are not nodes (the director's scenes, actions' targets).
template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() {
        if (p_) p_->release();
    }
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const RefPtr& o) const { return p_ == o.p_; }
    void reset() { *this = RefPtr(); }

private:
    T* p_ = nullptr;
};

// Builds a T with `new`, runs its `init(args...)` building step and hands it back auto-released;
// when the building step answers false the object is destroyed and nullptr returned.
template <class T, class... Args> T* makeAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace tg
