#pragma once
// A scene file as it was read and checked: the node tree as a description (nodes are built from
// it by SceneLoader) and the timeline data (played by Timeline). The format is described in
// docs/scene-format.md; parse() checks everything the format's schema says.

#include "engine/actions/Ease.h"
#include "engine/base/Types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tg {

enum class NodeKind { Node, Sprite, Bone, Particle, ProgressBar, Ref };

// One node of the tree. Common fields are optional because a reference applies only the fields
// it names over the referenced root; the other kinds fill in the defaults when they are built.
struct NodeSpec {
    NodeKind kind = NodeKind::Node;
    std::string where; // its place in the file ("root.children[2]"), for messages
    std::optional<std::string> name;
    std::optional<int> tag;
    std::optional<Vec2> position;
    std::optional<Vec2> anchor;
    std::optional<Size> size;
    std::optional<Vec2> scale;
    std::optional<float> rotation;
    std::optional<bool> visible;
    std::optional<std::uint8_t> opacity;
    std::optional<Color3B> color;
    std::optional<int> z;
    std::optional<float> globalZ;
    std::optional<std::string> userData;
    std::string picture;  // sprite, progressBar
    std::string particle; // particle
    std::string file;     // ref
    float percent = 100;  // progressBar
    std::vector<NodeSpec> children;
};

enum class TrackProperty { Position, Scale, Rotation, Opacity, Color, Visible, Picture };

// How a key's value travels to the next key's.
enum class KeyEase { Linear, Step, Curve };

struct TrackKey {
    int frame = 0;
    float value[3] = {0, 0, 0}; // position/scale x y, rotation, opacity, colour r g b, visible 0/1
    std::string picture;        // picture keys
    KeyEase ease = KeyEase::Linear;
    EaseType curve = EaseType::Linear; // when ease is Curve
};

struct TimelineTrack {
    std::string path; // child names from the node the timeline runs on; "" is that node
    TrackProperty property = TrackProperty::Position;
    std::vector<TrackKey> keys; // frames strictly increasing, never empty
};

struct AnimationInfo {
    std::string name;
    int startIndex = 0; // frames, inclusive
    int endIndex = 0;
};

struct TimelineData {
    int duration = 0; // the last frame
    std::vector<AnimationInfo> animations;
    std::vector<TimelineTrack> tracks;

    const AnimationInfo* findAnimation(const std::string& name) const;
};

struct SceneFile {
    NodeSpec root;
    TimelineData timeline;

    // Reads and checks text. On a fault answers nullopt and sets fault to the place and what is
    // wrong ("root.children[2].kind: unknown kind 'sprit'").
    static std::optional<SceneFile> parse(const std::string& text, std::string& fault);
};

} // namespace tg
