/*
 * Copies the video flags from the settings store into members, so queries answer from the last
 * read() and not from the store, and sets up the repeated call on which an owner can refresh them.
 */
#include "scenes/RewardedVideos.h"

#include "engine/scene/Node.h"
#include "engine/storage/SettingsStore.h"
#include "services/CornerSettings.h"

using namespace tg;

void RewardedVideos::read() {
    SettingsStore& store = SettingsStore::instance();
    adLoaded_ = store.getBool(keys::unityAdLoaded, false);
    for (std::size_t i = 0; i < std::size(keys::kVideoCodes); ++i)
        viewed_[i] = store.getBool(keys::videoViewed(keys::kVideoCodes[i]), false);
    // A family that plays without video breaks finds open what a watched video 10 opens.
    static_assert(keys::kVideoCodes[0] == 10);
    // Changes this copy only; the stored key keeps its value.
    if (CornerSettings::current().noVideoBreaks) viewed_[0] = true;
}

bool RewardedVideos::viewed(int code) const {
    for (std::size_t i = 0; i < std::size(keys::kVideoCodes); ++i)
        if (keys::kVideoCodes[i] == code) return viewed_[i];
    return false;
}

void RewardedVideos::startPolling(Node* owner, std::function<void(float)> collect) {
    // Has to come before the move below, which gives collect away.
    collect(1);
    owner->schedule(std::move(collect), kPollInterval, kPollKey);
}
