#pragma once
// The rewarded-video answers the Java side leaves in the settings store ("unityAdLoaded" and the
// twelve "video<code>Viewed" keys) as a scene keeps them, and the poll that refreshes them every
// 0.2 s until video 10 has been watched: the selection map's stage house and the eating level's
// next button open on it.

#include "common/SettingsKeys.h"

#include <functional>
#include <iterator>

namespace tg {
class Node;
}

class RewardedVideos {
public:
    static constexpr const char* kPollKey = "collectDataKey";
    static constexpr float kPollInterval = 0.2f; // seconds

    // Reads the thirteen keys (each false when absent); video 10 counts as watched where the
    // grown-ups' corner plays without video breaks.
    void read();
    bool adLoaded() const { return adLoaded_; }
    // The flag of rewarded video code (10, 11, ... 33) as last read; false for other codes.
    bool viewed(int code) const;

    // Calls collect(1) at once, then every 0.2 s on owner under "collectDataKey" until owner
    // unschedules that key. collect's argument: seconds.
    static void startPolling(tg::Node* owner, std::function<void(float)> collect);

private:
    bool adLoaded_ = false;
    bool viewed_[std::size(keys::kVideoCodes)] = {}; // in kVideoCodes' order: 10 first
};
