#pragma once
// Small look-ups the scene tests share.

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tg {

// The running scene's layer as a T (the game's scenes hold their layer as the only child);
// nullptr when it is something else.
template <class T> T* runningLayer() {
    Scene* scene = Director::instance().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<T*>(scene->getChildren().front());
}

// The centre of node's content where it is drawn (design units).
inline Vec2 worldCentre(const Node* node) {
    const Size s = node->getContentSize();
    return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

// Lines that contain text ("sounds/coins.mp3" in a sound log).
inline int countContaining(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

// Lines that start with text ("playEffect sounds/coins.mp3 " in a sound log).
inline int countStartingWith(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& line) { return line.rfind(text, 0) == 0; }));
}

// Exactly-equal entries ("callUnityAd10" in the names of the messages sent).
inline int countEqual(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

} // namespace tg
