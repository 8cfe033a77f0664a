/*
 * Plays a scene file's keyed tracks on the nodes below a target. startWithTarget() resolves each
 * track's path to a node once; posing or starting a play sets the mode and the frame, and step()
 * then moves the frame on. All of them end in apply(), which samples the tracks at the current
 * frame and writes the values to the bound nodes. bound_, active_ and shownPicture_ run parallel
 * to the file's tracks, so one index serves all. A pose or play may be set before there is a
 * target: it shows once the target arrives.
 */
#include "engine/scenefile/Timeline.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scenefile/SceneFileCache.h"
#include "engine/scenefile/SceneLoader.h"

#include <algorithm>
#include <cmath>

namespace tg {

namespace {

// Accumulated frames drift by a few ulps per step; compare with this slack.
constexpr double kFrameEpsilon = 1e-6;

const char* propertyName(TrackProperty p) {
    switch (p) {
    case TrackProperty::Position:
        return "position";
    case TrackProperty::Scale:
        return "scale";
    case TrackProperty::Rotation:
        return "rotation";
    case TrackProperty::Opacity:
        return "opacity";
    case TrackProperty::Color:
        return "color";
    case TrackProperty::Visible:
        return "visible";
    case TrackProperty::Picture:
        return "picture";
    }
    return "?";
}

// These values have no in-between, so sample() keeps the earlier key's value until the next key's
// frame, whatever ease the key names.
bool isHeld(TrackProperty p) {
    return p == TrackProperty::Visible || p == TrackProperty::Picture;
}

// Rounds, then saturates instead of wrapping: 127.6 gives 128, 300 gives 255 and -4 gives 0.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

struct Sample {
    float value[3];
    std::size_t key; // the key at or before the frame (the first key before it)
};

// The track's value at a fractional frame. Before the first key it is the first key's value, after
// the last key the last one's. With linear keys 0 at frame 0 and 100 at frame 10, frame 2.5 gives
// t = 0.25 and the value 25. Needs at least one key, and strictly increasing frames keep the
// division below from being by zero.
Sample sample(const TimelineTrack& track, double frame) {
    const std::vector<TrackKey>& keys = track.keys;
    auto next = std::upper_bound(keys.begin(), keys.end(), frame + kFrameEpsilon,
                                 [](double f, const TrackKey& k) { return f < k.frame; });
    if (next == keys.begin())
        return {{keys.front().value[0], keys.front().value[1], keys.front().value[2]}, 0};
    const TrackKey& from = *(next - 1);
    const std::size_t index = static_cast<std::size_t>(next - 1 - keys.begin());
    if (next == keys.end() || from.ease == KeyEase::Step || isHeld(track.property))
        return {{from.value[0], from.value[1], from.value[2]}, index};
    const TrackKey& to = *next;
    double t = (frame - from.frame) / (to.frame - from.frame);
    // The slack can pick a key that frame has not quite reached, 9.9999999 for a key at 10, which
    // makes t slightly negative.
    t = std::clamp(t, 0.0, 1.0);
    if (from.ease == KeyEase::Curve) t = ease(from.curve, t);
    Sample s{{0, 0, 0}, index};
    for (int i = 0; i < 3; ++i)
        s.value[i] = static_cast<float>(from.value[i] + (to.value[i] - from.value[i]) * t);
    return s;
}

bool hasKeyIn(const TimelineTrack& track, int start, int end) {
    return std::any_of(track.keys.begin(), track.keys.end(),
                       [&](const TrackKey& k) { return k.frame >= start && k.frame <= end; });
}

} // namespace

Timeline* Timeline::create(const std::string& file) {
    return makeAutoreleased<Timeline>(file);
}

// Succeeds even when the file cannot be used: data() then answers empty data and every play or
// pose has nothing to write. file_ shares ownership, so the tracks outlive a cleared cache.
bool Timeline::init(const std::string& file) {
    fileName_ = file;
    SceneFileCache::Result source = SceneFileCache::instance().get(file);
    if (!source.file)
        TG_LOG_ERROR("timeline of '%s': %s; it has no tracks and no animations", file.c_str(),
                     source.fault.c_str());
    file_ = source.file;
    const std::size_t n = data().tracks.size();
    active_.assign(n, 0);
    shownPicture_.assign(n, -1);
    return true;
}

const TimelineData& Timeline::data() const {
    static const TimelineData empty;
    return file_ ? file_->timeline : empty;
}

// Writes every bound track, also those that the last play left out.
void Timeline::gotoFrameAndPause(int frame) {
    mode_ = Mode::Posed;
    frame_ = std::clamp(frame, 0, data().duration);
    std::fill(shownPicture_.begin(), shownPicture_.end(), -1);
    apply(true);
}

void Timeline::gotoFrameAndPlay(int start, bool loop) {
    gotoFrameAndPlay(start, data().duration, loop);
}

void Timeline::gotoFrameAndPlay(int start, int end, bool loop) {
    // The end is clamped first because it bounds the start: with a duration of 30, a request for
    // 50 to 40 becomes 30 to 30.
    end = std::clamp(end, 0, data().duration);
    start = std::clamp(start, 0, end);
    startRange(start, end, loop, "");
}

void Timeline::play(const std::string& name, bool loop) {
    const AnimationInfo* info = data().findAnimation(name);
    // An unknown name leaves the current play or pose as it was.
    if (!info) {
        TG_LOG_WARN("timeline of '%s': no animation '%s'", fileName_.c_str(), name.c_str());
        return;
    }
    startRange(info->startIndex, info->endIndex, loop, info->name);
}

void Timeline::startRange(int start, int end, bool loop, const std::string& name) {
    mode_ = Mode::Playing;
    start_ = start;
    end_ = end;
    loop_ = loop;
    playing_ = name;
    frame_ = start;
    const std::vector<TimelineTrack>& tracks = data().tracks;
    // Only tracks with a key inside the range take part, so a play leaves other nodes' values
    // alone. Keys at 0 and 40 alone do not make a track active for 10 to 20, though the range lies
    // between them.
    for (std::size_t i = 0; i < tracks.size(); ++i)
        active_[i] = hasKeyIn(tracks[i], start, end);
    // No key index is -1, so the next apply() writes the picture again even if the key is the
    // same.
    std::fill(shownPicture_.begin(), shownPicture_.end(), -1);
    apply(false);
}

void Timeline::pause() {
    if (mode_ == Mode::Playing) mode_ = Mode::Paused;
}

// Only a paused play goes on; a finished or posed timeline stays as it is.
void Timeline::resume() {
    if (mode_ == Mode::Paused) mode_ = Mode::Playing;
}

int Timeline::getCurrentFrame() const {
    // The slack keeps a drifted 6.9999999 from being reported as 6.
    return static_cast<int>(std::floor(frame_ + kFrameEpsilon));
}

void Timeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    const std::vector<TimelineTrack>& tracks = data().tracks;
    // A track that cannot be bound keeps its null entry, which apply() skips, so indices still
    // match the tracks.
    bound_.assign(tracks.size(), RefPtr<Node>());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        Node* node = SceneLoader::resolvePath(target, tracks[i].path);
        if (!node) {
            TG_LOG_WARN("timeline of '%s': the %s track of '%s' does nothing: %s", fileName_.c_str(),
                        propertyName(tracks[i].property), tracks[i].path.c_str(),
                        SceneLoader::describeMissing(target, tracks[i].path).c_str());
            continue;
        }
        // applyTrack() casts to Sprite unchecked and relies on this test.
        if (tracks[i].property == TrackProperty::Picture && !dynamic_cast<Sprite*>(node)) {
            TG_LOG_WARN("timeline of '%s': the picture track of '%s' does nothing: it is not a picture",
                        fileName_.c_str(), tracks[i].path.c_str());
            continue;
        }
        bound_[i] = node;
    }
    std::fill(shownPicture_.begin(), shownPicture_.end(), -1);
    if (mode_ == Mode::Posed)
        apply(true);
    else if (mode_ != Mode::Idle)
        apply(false);
}

void Timeline::stop() {
    // Lets go of the nodes; apply() does nothing until startWithTarget() binds again.
    bound_.clear();
    Action::stop();
}

void Timeline::step(double dt) {
    if (mode_ != Mode::Playing || !target_) return;
    frame_ += dt * FRAMES_PER_SECOND;
    bool reachedEnd = false;
    if (!loop_) {
        if (frame_ + kFrameEpsilon >= end_) {
            frame_ = end_;
            mode_ = Mode::Finished;
            reachedEnd = true;
        }
    } else {
        // Every frame of start..end shows for one frame time, then the play wraps to start.
        const double period = end_ - start_ + 1;
        if (frame_ + kFrameEpsilon >= end_ + 1) {
            // Carries the overshoot into the next round: for 10 to 19 the period is 10, and frame
            // 20.5 becomes 10.5. The slack is added before fmod so that 19.9999999 wraps to the
            // start instead of staying at the end, and max() removes the tiny negative rest.
            frame_ =
                start_ + std::max(0.0, std::fmod(frame_ - start_ + kFrameEpsilon, period) - kFrameEpsilon);
            reachedEnd = true;
        }
    }
    apply(false);
    // Comes last, when mode and pose are settled, so a play started by the call-back is not
    // overwritten here. A loop calls it at each wrap, once per step even if a long dt spans
    // several rounds.
    if (reachedEnd && endCallback_) {
        EndCallback callback = endCallback_; // the call-back may replace itself
        callback(playing_);
    }
}

void Timeline::apply(bool all) {
    if (!target_ || bound_.empty()) return;
    for (std::size_t i = 0; i < bound_.size(); ++i)
        if (bound_[i] && (all || active_[i])) applyTrack(i);
}

void Timeline::applyTrack(std::size_t index) {
    const TimelineTrack& track = data().tracks[index];
    Node* node = bound_[index].get();
    // A play never reads keys past its own range (they belong to the next animation).
    const double frame = mode_ == Mode::Posed ? frame_ : std::min(frame_, static_cast<double>(end_));
    const Sample s = sample(track, frame);
    switch (track.property) {
    case TrackProperty::Position:
        node->setPosition(s.value[0], s.value[1]);
        break;
    case TrackProperty::Scale:
        node->setScale(s.value[0], s.value[1]);
        break;
    case TrackProperty::Rotation:
        node->setRotation(s.value[0]);
        break;
    case TrackProperty::Opacity:
        node->setOpacity(toByte(s.value[0]));
        break;
    case TrackProperty::Color:
        node->setColor({toByte(s.value[0]), toByte(s.value[1]), toByte(s.value[2])});
        break;
    case TrackProperty::Visible:
        node->setVisible(s.value[0] > 0.5f);
        break;
    case TrackProperty::Picture:
        // Setting a picture looks the file up, so it is written only when the key changes.
        if (shownPicture_[index] == static_cast<int>(s.key)) break;
        shownPicture_[index] = static_cast<int>(s.key);
        static_cast<Sprite*>(node)->setTexture(track.keys[s.key].picture);
        break;
    }
}

// Leaves the timeline posed at frame 0 with all tracks written; the caller starts a play on the
// result.
Timeline* runTimeline(Node* node, const std::string& file) {
    Timeline* timeline = Timeline::create(file);
    node->runAction(timeline);
    timeline->gotoFrameAndPause(0);
    return timeline;
}

} // namespace tg
