// Renders scene files headless, as the game's engine draws them, for looking at the art:
//
//   contact-sheet --assets DIR --out DIR [FILE.csb ...]
//
// For each scene file (every .csb of the tree when none is named) it draws the rest pose (the
// timeline paused at frame 0) and the middle frame of each named animation, each into
// OUT/<file>/<nn>-<pose>-f<frame>.png at 960 x 640, and lists them in OUT/<file>/poses.txt.
// scripts/contact-sheet.sh lays each file's poses out on one sheet.
//
// A file whose root is smaller than the design area (a girl, a button) is centred in it.
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Png.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/SceneFileCache.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/scenefile/Timeline.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace tg;
namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 960, kHeight = 640;
// Frames stepped before a pose is taken, so that particle effects have something to show.
constexpr int kWarmUpFrames = 24;

struct Pose {
    std::string name;
    int frame;
};

std::vector<Pose> posesOf(const std::string& file) {
    std::vector<Pose> poses{{"rest", 0}};
    const auto result = SceneFileCache::instance().get(file);
    if (!result.file) return poses;
    for (const AnimationInfo& a : result.file->timeline.animations)
        poses.push_back({a.name, (a.startIndex + a.endIndex) / 2});
    return poses;
}

// Moves a root that is smaller than the design area to its middle.
void centre(Node* root) {
    const Size size = root->getContentSize();
    if (size.width >= kWidth * 0.9f && size.height >= kHeight * 0.9f) return;
    if (size.width <= 0 || size.height <= 0) {
        root->setPosition({kWidth / 2.0f, kHeight / 2.0f});
        return;
    }
    const Rect box = root->getBoundingBox();
    const Vec2 p = root->getPosition();
    root->setPosition({p.x + kWidth / 2.0f - box.midX(), p.y + kHeight / 2.0f - box.midY()});
}

bool drawPose(SdlRenderer& renderer, const std::string& file, const Pose& pose, const fs::path& out) {
    Director& director = Director::instance();
    director.reset();
    director.setAnimationInterval(1.0 / 30);
    director.setRenderer(&renderer);
    Scene* scene = Scene::create();
    Node* root = SceneLoader::load(file);
    centre(root);
    scene->addChild(root);
    Timeline* timeline = Timeline::create(file);
    root->runAction(timeline);
    timeline->gotoFrameAndPause(pose.frame);
    director.runWithScene(scene);
    for (int i = 0; i < kWarmUpFrames; ++i) director.mainLoop();
    renderer.keepNextFrame();
    director.mainLoop();
    Image image;
    std::string error;
    const bool ok = renderer.takeKeptFrame(image) &&
                    writePng(out.string(), image.rgba.data(), image.width, image.height, 1, error);
    if (!ok) std::fprintf(stderr, "contact-sheet: %s %s: %s\n", file.c_str(), pose.name.c_str(), error.c_str());
    director.reset();
    return ok;
}

int usage() {
    std::fprintf(stderr, "usage: contact-sheet --assets DIR --out DIR [FILE.csb ...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string assets, out;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) assets = argv[++i];
        else if (arg == "--out" && i + 1 < argc) out = argv[++i];
        else if (arg.rfind("--", 0) == 0) return usage();
        else files.push_back(arg);
    }
    if (assets.empty() || out.empty()) return usage();

    FileUtils& fu = FileUtils::instance();
    fu.setDefaultRoot(fs::absolute(assets).string());
    for (const char* folder : {"Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"}) fu.addSearchPath(folder);
    if (files.empty()) {
        for (const auto& entry : fs::recursive_directory_iterator(assets))
            if (entry.is_regular_file() && entry.path().extension() == ".csb") files.push_back(entry.path().filename().string());
        std::sort(files.begin(), files.end());
    }
    auto renderer = SdlRenderer::createHeadless(kWidth, kHeight);
    if (!renderer) return 1;
    renderer->setDesignSize({kWidth, kHeight});
    renderer->setClearColor({206, 200, 216, 255});

    int failures = 0;
    for (const std::string& file : files) {
        const fs::path dir = fs::path(out) / fs::path(file).stem();
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream list(dir / "poses.txt");
        const std::vector<Pose> poses = posesOf(file);
        for (std::size_t i = 0; i < poses.size(); ++i) {
            char name[256];
            std::snprintf(name, sizeof name, "%02zu-%s-f%d.png", i, poses[i].name.c_str(), poses[i].frame);
            if (drawPose(*renderer, file, poses[i], dir / name))
                list << name << ' ' << poses[i].name << ' ' << poses[i].frame << '\n';
            else
                ++failures;
        }
        TextureCache::instance().removeAllTextures();
        SceneFileCache::instance().clear();
        std::printf("%s: %zu poses\n", file.c_str(), poses.size());
    }
    Director::instance().setRenderer(nullptr);
    return failures ? 1 : 0;
}
