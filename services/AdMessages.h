#pragma once
// What the ad hooks hand the bridge: the one parameter set the game ever sends, and the
// registry's selector form of a hook's member call-back.

#include "bridge/NDKHelper.h"
#include "engine/base/Value.h"

// {"bundleid": "loadADMob"} (auto-released).
tg::Dictionary* loadAdMobParams();

// A member call-back of a scene class as the selector registry stores it.
template <class T> SEL_CallFuncND selectorOf(void (T::*callback)(tg::Node*, void*)) {
    return static_cast<SEL_CallFuncND>(callback);
}
