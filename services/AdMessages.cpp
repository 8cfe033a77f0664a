/*
 * Builds the message parameters; setObject takes the value first, then the key.
 */
#include "services/AdMessages.h"

tg::Dictionary* loadAdMobParams() {
    tg::Dictionary* params = tg::Dictionary::create();
    params->setObject(tg::String::create("loadADMob"), "bundleid");
    return params;
}
