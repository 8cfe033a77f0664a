// Renders scene files headless, as the game's engine draws them, for looking at the art:
//
//   contact-sheet --assets DIR --out DIR [--language CODE [--words]] [FILE.csb ...]
//
// For each scene file (every .csb of the tree when none is named) it draws the rest pose (the
// timeline paused at frame 0) and the middle frame of each named animation, each into
// OUT/<file>/<nn>-<pose>-f<frame>.png at 960 x 640, and lists them in OUT/<file>/poses.txt.
// scripts/contact-sheet.sh lays each file's poses out on one sheet.
//
// --language draws in that language (its folder searched first). --words keeps only the files
// that show a picture with words (one the languages have their own of) and lists in
// OUT/words.txt, for each, the fewest poses that between them show every such picture the file
// shows (an intro's every popup, a menu's every day): the screens with words. The pictures with
// words no scene file shows (the host's overlays, the pictures the game swaps in) follow, laid
// out on pages of their own (OUT/pictures/), so the list shows every picture with words.
//
// A file whose root is smaller than the design area (a girl, a button) is centred in it.
#include "common/Design.h"
#include "common/Languages.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Png.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Sprite.h"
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
#include <functional>
#include <set>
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

// The rest pose and the middle of each animation; with ends, each animation's last frame too
// (where a panel that comes in is all in).
std::vector<Pose> posesOf(const std::string& file, bool ends) {
    std::vector<Pose> poses{{"rest", 0}};
    const auto result = SceneFileCache::instance().get(file);
    if (!result.file) return poses;
    for (const AnimationInfo& a : result.file->timeline.animations) {
        poses.push_back({a.name, (a.startIndex + a.endIndex) / 2});
        if (ends) poses.push_back({a.name + "-end", a.endIndex});
    }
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

// The pictures with words: every file some language has its own of, by its name in the tree.
std::set<std::string> wordPictures(const fs::path& assets) {
    std::set<std::string> out;
    const fs::path top = assets / "languages";
    if (!fs::is_directory(top)) return out;
    for (const auto& language : fs::directory_iterator(top))
        for (const auto& entry : fs::recursive_directory_iterator(language.path()))
            if (entry.is_regular_file() && entry.path().extension() == ".png")
                out.insert(fs::relative(entry.path(), language.path()).generic_string());
    return out;
}

// A full path's name in the tree, a language's folder taken off: ".../languages/fr/a/b.png" -> "a/b.png".
std::string treeName(const std::string& path, const std::string& root) {
    std::string rel = path.rfind(root, 0) == 0 ? path.substr(root.size()) : path;
    if (rel.rfind("languages/", 0) == 0) rel = rel.substr(std::min(rel.size(), rel.find('/', 10) + 1));
    return rel;
}

using Names = std::set<std::string>;

// The pictures with words that drawn sprites under node show on the screen (not folded away to
// a speck).
void wordsShown(Node* node, const Names& words, const std::string& root, Names& shown) {
    if (!node->isVisible() || node->getScaleX() == 0 || node->getScaleY() == 0 ||
        node->getDisplayedOpacity() == 0)
        return;
    const Size size = node->getContentSize();
    const Rect box = node->getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
    if (auto* sprite = dynamic_cast<Sprite*>(node);
        sprite && sprite->getTexture() && box.size.width > 8 && box.size.height > 8 &&
        box.intersectsRect({0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)})) {
        const std::string name = treeName(sprite->getTexture()->getPath(), root);
        if (words.count(name)) shown.insert(name);
    }
    for (Node* child : node->getChildren())
        wordsShown(child, words, root, shown);
}

// Draws the node build makes into out; shown gets the pictures with words it shows.
bool drawScene(SdlRenderer& renderer, const std::function<Node*()>& build, const fs::path& out,
               const Names& words, Names& shown) {
    Director& director = Director::instance();
    director.reset();
    director.setAnimationInterval(1.0 / 30);
    director.setRenderer(&renderer);
    Scene* scene = Scene::create();
    Node* root = build();
    scene->addChild(root);
    director.runWithScene(scene);
    // Stepped, not drawn: only the pose's own frame is looked at.
    for (int i = 0; i < kWarmUpFrames; ++i)
        director.mainLoop(false);
    renderer.keepNextFrame();
    director.mainLoop();
    wordsShown(root, words, FileUtils::instance().getDefaultRoot(), shown);
    Image image;
    std::string error;
    const bool ok = renderer.takeKeptFrame(image) &&
                    writePng(out.string(), image.rgba.data(), image.width, image.height, 1, error);
    if (!ok) std::fprintf(stderr, "contact-sheet: %s: %s\n", out.string().c_str(), error.c_str());
    director.reset();
    return ok;
}

// Draws one pose of a scene file into out.
bool drawPose(SdlRenderer& renderer, const std::string& file, const Pose& pose, const fs::path& out,
              const Names& words, Names& shown) {
    return drawScene(
        renderer,
        [&] {
            Node* root = SceneLoader::load(file);
            centre(root);
            Timeline* timeline = Timeline::create(file);
            root->runAction(timeline);
            timeline->gotoFrameAndPause(pose.frame);
            return root;
        },
        out, words, shown);
}

// The pictures laid out on pages of the design area, in rows, each at its own size or smaller to
// fit a page: the pictures of each page.
struct Placed {
    std::string name;
    Vec2 at;
    float scale;
};
std::vector<std::vector<Placed>> pages(const std::vector<std::string>& pictures) {
    constexpr float kGap = 12;
    std::vector<std::vector<Placed>> out;
    std::vector<Placed>* page = nullptr;
    float x = kWidth, top = 0, rowHeight = 0;
    for (const std::string& name : pictures) {
        Texture* texture = TextureCache::instance().addImage(name);
        if (!texture) continue;
        const Size size = texture->getContentSize();
        const float scale =
            std::min({1.0f, (kWidth - 2 * kGap) / size.width, (kHeight - 2 * kGap) / size.height});
        const float w = size.width * scale, h = size.height * scale;
        if (x + w > kWidth - kGap) { // a new row
            x = kGap;
            top += rowHeight + kGap;
            rowHeight = 0;
        }
        if (!page || top + h > kHeight - kGap) { // a new page
            page = &out.emplace_back();
            x = kGap;
            top = kGap;
            rowHeight = 0;
        }
        page->push_back({name, {x + w / 2, kHeight - top - h / 2}, scale});
        x += w + kGap;
        rowHeight = std::max(rowHeight, h);
    }
    return out;
}

int usage() {
    std::fprintf(stderr,
                 "usage: contact-sheet --assets DIR --out DIR [--language CODE [--words]] [FILE.csb ...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string assets, out, language = design::kEnglish;
    bool onlyWords = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc)
            assets = argv[++i];
        else if (arg == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (arg == "--language" && i + 1 < argc)
            language = argv[++i];
        else if (arg == "--words")
            onlyWords = true;
        else if (arg.rfind("--", 0) == 0)
            return usage();
        else
            files.push_back(arg);
    }
    if (assets.empty() || out.empty()) return usage();

    FileUtils& fu = FileUtils::instance();
    fu.setDefaultRoot(fs::absolute(assets).string());
    for (const char* folder : design::kSearchFolders)
        fu.addSearchPath(folder);
    fu.setLanguageFolder(design::languageFolder(language));
    const std::set<std::string> words = wordPictures(assets);
    if (files.empty()) {
        for (const auto& entry : fs::recursive_directory_iterator(assets))
            if (entry.is_regular_file() && entry.path().extension() == ".csb")
                files.push_back(entry.path().filename().string());
        std::sort(files.begin(), files.end());
    }
    if (onlyWords) {
        const auto hasWords = [&](const std::string& file) {
            for (const std::string& picture : SceneLoader::picturesOf(file))
                if (words.count(treeName(fu.fullPathForFilename(picture), fu.getDefaultRoot()))) return true;
            return false;
        };
        files.erase(
            std::remove_if(files.begin(), files.end(), [&](const std::string& f) { return !hasWords(f); }),
            files.end());
    }
    std::ofstream wordsList;
    if (onlyWords) {
        fs::create_directories(out);
        wordsList.open(fs::path(out) / "words.txt");
    }
    auto renderer = SdlRenderer::createHeadless(kWidth, kHeight);
    if (!renderer) return 1;
    renderer->setDesignSize({kWidth, kHeight});
    renderer->setClearColor({206, 200, 216, 255});

    int failures = 0;
    Names onScreens; // the pictures with words the listed poses show
    for (const std::string& file : files) {
        const fs::path dir = fs::path(out) / fs::path(file).stem();
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream list(dir / "poses.txt");
        const std::vector<Pose> poses = posesOf(file, onlyWords);
        std::vector<Names> shown(poses.size());
        std::vector<std::string> lines(poses.size());
        for (std::size_t i = 0; i < poses.size(); ++i) {
            char name[256];
            std::snprintf(name, sizeof name, "%02zu-%s-f%d.png", i, poses[i].name.c_str(), poses[i].frame);
            if (drawPose(*renderer, file, poses[i], dir / name, words, shown[i]))
                list << name << ' ' << poses[i].name << ' ' << poses[i].frame << '\n';
            else
                ++failures;
            lines[i] = dir.filename().string() + "/" + name + " " + fs::path(file).stem().string() + ":" +
                       poses[i].name + " " + std::to_string(poses[i].frame);
        }
        // The poses that show the file's pictures with words between them: each time the one
        // showing the most not yet shown (of as many, an animation's end, where a panel that
        // comes in is all in).
        Names left;
        for (const Names& names : shown)
            left.insert(names.begin(), names.end());
        std::vector<bool> picked(poses.size(), false);
        while (onlyWords && !left.empty()) {
            std::size_t best = 0, bestNew = 0;
            bool bestAtEnd = false;
            for (std::size_t i = 0; i < poses.size(); ++i) {
                const std::size_t fresh = static_cast<std::size_t>(std::count_if(
                    shown[i].begin(), shown[i].end(), [&](const std::string& n) { return left.count(n); }));
                const bool atEnd = poses[i].name.ends_with("-end");
                if (fresh > bestNew || (fresh == bestNew && fresh > 0 && atEnd && !bestAtEnd)) {
                    best = i;
                    bestNew = fresh;
                    bestAtEnd = atEnd;
                }
            }
            picked[best] = true;
            for (const std::string& n : shown[best]) {
                left.erase(n);
                onScreens.insert(n);
            }
        }
        for (std::size_t i = 0; i < poses.size(); ++i)
            if (picked[i]) wordsList << lines[i] << '\n';
        TextureCache::instance().removeAllTextures();
        SceneFileCache::instance().clear();
        std::printf("%s: %zu poses\n", file.c_str(), poses.size());
    }
    if (onlyWords) {
        // The pictures with words no screen showed, on pages of their own.
        std::vector<std::string> loose;
        for (const std::string& name : words)
            if (!onScreens.count(name)) loose.push_back(name);
        const fs::path dir = fs::path(out) / "pictures";
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream list(dir / "poses.txt");
        const auto laid = pages(loose);
        for (std::size_t i = 0; i < laid.size(); ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "%02zu-page-f0.png", i);
            Names shown;
            const auto page = [&] {
                Node* root = Node::create();
                root->setContentSize({static_cast<float>(kWidth), static_cast<float>(kHeight)});
                for (const Placed& p : laid[i]) {
                    Sprite* sprite = Sprite::create(p.name);
                    sprite->setScale(p.scale);
                    sprite->setPosition(p.at);
                    root->addChild(sprite);
                }
                return root;
            };
            if (drawScene(*renderer, page, dir / name, words, shown)) {
                list << name << " page" << i + 1 << " 0\n";
                wordsList << "pictures/" << name << " pictures:page" << i + 1 << " 0\n";
            } else {
                ++failures;
            }
            onScreens.insert(shown.begin(), shown.end());
        }
        TextureCache::instance().removeAllTextures();
        for (const std::string& name : loose)
            if (!onScreens.count(name)) {
                std::fprintf(stderr, "contact-sheet: %s could not be drawn\n", name.c_str());
                ++failures;
            }
        std::printf("%zu pictures with words, %zu of them on pages of their own\n", words.size(),
                    loose.size());
    }
    Director::instance().setRenderer(nullptr);
    return failures ? 1 : 0;
}
