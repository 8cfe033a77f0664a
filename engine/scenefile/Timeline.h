#pragma once
// The timeline of a scene file, played as an action on a node: 60 frames a second whatever the
// game's frame rate. Each create() is an independent timeline (its own frame and play state)
// over data read once per file.
//
//   Timeline* body = Timeline::create("DressUpGirl1.csb");
//   girl->runAction(body);              // binds the tracks to girl's subtree by path
//   body->play("Breathing", true);
//
// While playing, a timeline writes only the tracks that have a key inside the playing range, so
// two timelines of one file on one node (a breathing body and a gesture) do not fight. Calls made
// before the timeline runs on a node take effect when it starts. It never finishes by itself: it
// stays on its node until the node's actions are stopped.

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scenefile/SceneFile.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tg {

class Timeline : public Action {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    // The timeline of file (auto-released, never nullptr). A faulty file logs and yields a
    // timeline with no tracks and no animations; a file without a timeline yields an empty one.
    static Timeline* create(const std::string& file);

    // Stops playing, goes to frame (clamped to 0..duration) and applies every track there.
    void gotoFrameAndPause(int frame);
    // Plays frames start..duration (clamped), once (stops on the last frame) or looped (wraps to start).
    void gotoFrameAndPlay(int start, bool loop);
    void gotoFrameAndPlay(int start, int end, bool loop);
    // Plays the named animation once or looped; a name the file lacks logs one line and changes nothing.
    void play(const std::string& name, bool loop);
    // Holds the current frame; resume() goes on playing from it. Without a play in progress both do nothing.
    void pause();
    void resume();
    bool isPlaying() const { return mode_ == Mode::Playing; }

    // Frames.
    int getCurrentFrame() const;
    int getStartFrame() const { return start_; }
    int getEndFrame() const { return end_; }
    int getDuration() const { return data().duration; }
    bool isAnimationInfoExists(const std::string& name) const {
        return data().findAnimation(name) != nullptr;
    }
    // The named animation's range, or nullptr.
    const AnimationInfo* getAnimationInfo(const std::string& name) const {
        return data().findAnimation(name);
    }

    // Called with the animation's name ("" for a range of frames) when a play once reaches its
    // last frame and each time a looped play wraps. May start another play.
    using EndCallback = std::function<void(const std::string& animation)>;
    void setAnimationEndCallback(EndCallback callback) { endCallback_ = std::move(callback); }

    // --- Action
    void startWithTarget(Node* target) override;
    // The action protocol's end, called by the node when its actions stop: the timeline lets go
    // of its nodes and plays nothing until it runs again. To halt a play, use pause().
    void stop() override;
    // Advances by dt seconds (dt * 60 frames).
    void step(double dt) override;
    bool isDone() const override { return false; }

protected:
    Timeline() = default;
    ~Timeline() override = default;
    template <class T, class... Args> friend T* makeAutoreleased(Args&&...);
    bool init(const std::string& file);

private:
    enum class Mode { Idle, Posed, Playing, Paused, Finished };

    const TimelineData& data() const;
    void startRange(int start, int end, bool loop, const std::string& name);
    // Writes the tracks (only the active ones unless all) at the current frame.
    void apply(bool all);
    void applyTrack(std::size_t index);

    std::string fileName_;
    std::shared_ptr<const SceneFile> file_; // null for a faulty file
    std::vector<RefPtr<Node>> bound_;       // per track; null when its path is missing
    std::vector<char> active_;              // per track: has a key inside the playing range
    std::vector<int> shownPicture_;         // per picture track: the key last written, -1 none

    Mode mode_ = Mode::Idle;
    double frame_ = 0;
    int start_ = 0, end_ = 0;
    bool loop_ = false;
    std::string playing_; // the animation's name, "" for a range of frames
    EndCallback endCallback_;
};

// A new timeline of file run on node and paused at frame 0, so the subtree shows the rest pose
// until the first play (auto-released; node's actions hold it).
Timeline* runTimeline(Node* node, const std::string& file);

} // namespace tg
