#pragma once
// The one parameter set the game ever sends with a message.

#include "engine/base/Value.h"

// {"bundleid": "loadADMob"} (auto-released).
tg::Dictionary* loadAdMobParams();
