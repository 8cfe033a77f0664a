/*
 * Copies the stored ad answers into flags, so viewed() never touches the store and a change shows
 * only after the next read().
 */
#include "scenes/RewardedVideos.h"

#include "engine/scene/Node.h"
#include "engine/storage/SettingsStore.h"

using namespace tg;

void RewardedVideos::read() {
    SettingsStore& store = SettingsStore::instance();
    adLoaded_ = store.getBool(keys::unityAdLoaded, false);
    for (std::size_t i = 0; i < std::size(keys::kVideoCodes); ++i)
        viewed_[i] = store.getBool(keys::videoViewed(keys::kVideoCodes[i]), false);
}

bool RewardedVideos::viewed(int code) const {
    // viewed_[i] belongs to kVideoCodes[i], the pairing read() sets up.
    for (std::size_t i = 0; i < std::size(keys::kVideoCodes); ++i)
        if (keys::kVideoCodes[i] == code) return viewed_[i];
    return false;
}

void RewardedVideos::startPolling(Node* owner, std::function<void(float)> collect) {
    // Must come before std::move, which gives collect away.
    collect(1);
    owner->schedule(std::move(collect), kPollInterval, kPollKey);
}
