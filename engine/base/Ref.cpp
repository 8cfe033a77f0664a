/*
 * Deletes an object when its last reference goes, and keeps autoreleased references until drain()
 * drops them.
 */
#include "engine/base/Ref.h"

#include <cassert>

namespace tg {

namespace {
long gLive = 0;
}

Ref::Ref() {
    ++gLive;
}
Ref::~Ref() {
    --gLive;
}

long Ref::liveCount() {
    return gLive;
}

void Ref::release() {
    assert(refs_ > 0 && "release() of an object with no references left");
    if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    // Releasing may destroy objects whose destructors autorelease others: keep draining.
    while (!pending_.empty()) {
        // Taken out first because a release may append to pending_ and invalidate a loop over it.
        // An object added twice is released twice.
        std::vector<Ref*> batch;
        batch.swap(pending_);
        for (Ref* object : batch)
            object->release();
    }
}

} // namespace tg
