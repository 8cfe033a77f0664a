// The name check: every name the game looks up in the generated asset tree exists.
//
// The names come from the name tables (*.names) kept next to the code of each screen and level
// (docs/assets.md describes them). Besides the tables, every scene file and particle file of the
// tree must load without a logged fault, every picture, particle file and scene file they name
// must resolve, every sound must be an MP3, no name may find two files and no two asset groups may
// write the same file. The tables are checked in every language; each language's folder holds
// the English spoken lines, pictures with words and words files under their English names, and
// nothing else.
#include "common/Languages.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/SceneFileCache.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/ProgressBar.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace tg;
namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kSearchFolders = {"Armatures", "misc",     "scenes",
                                                 "sounds",    "starsPop", "promotion"};
// Where the game's code, and so its name tables, live.
const std::vector<std::string> kCodeFolders = {"app", "services", "scenes", "levels", "platform"};
const Rect kDesignArea{0, 0, 960, 640};

// "Item_{0..7}.png" -> "Item_0.png" ... "Item_7.png"; several ranges multiply out.
std::vector<std::string> expand(const std::string& token) {
    static const std::regex range(R"(\{(\d+)\.\.(\d+)\})");
    std::smatch m;
    if (!std::regex_search(token, m, range)) return {token};
    std::vector<std::string> out;
    const int from = std::stoi(m[1]), to = std::stoi(m[2]);
    for (int i = from; i <= to; ++i)
        for (const std::string& rest : expand(m.suffix().str()))
            out.push_back(m.prefix().str() + std::to_string(i) + rest);
    return out;
}

struct Statement {
    std::string where; // "scenes/names/MainMenu.names:12"
    std::string verb;
    std::vector<std::string> args;
};

std::vector<Statement> readTables(std::vector<std::string>& tables) {
    std::vector<Statement> out;
    std::vector<fs::path> files;
    for (const std::string& folder : kCodeFolders) {
        const fs::path top = fs::path(TG_SOURCE_DIR) / folder;
        if (!fs::is_directory(top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top))
            if (entry.is_regular_file() && entry.path().extension() == ".names")
                files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string name = fs::relative(file, TG_SOURCE_DIR).string();
        tables.push_back(name);
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            line = line.substr(0, line.find('#'));
            std::istringstream words(line);
            Statement s{name + ":" + std::to_string(number), "", {}};
            if (!(words >> s.verb)) continue;
            for (std::string w; words >> std::quoted(w);) // "a name" may hold spaces
                for (const std::string& e : expand(w))
                    s.args.push_back(e);
            out.push_back(std::move(s));
        }
    }
    return out;
}

// The rectangle of a node in the space of the tree's root's parent, as the game's hit tests see
// it after the placement the file gives its root.
Rect boxInPlace(Node* node) {
    return node->getNodeToWorldTransform().applyToRect(
        {0, 0, node->getContentSize().width, node->getContentSize().height});
}

bool drawn(Node* node) {
    for (Node* n = node; n; n = n->getParent())
        if (!n->isVisible() || n->getOpacity() == 0 || n->getScaleX() == 0 || n->getScaleY() == 0)
            return false;
    return true;
}

struct NameCheck : ::testing::Test {
    Harness h;
    Scene* scene = nullptr;
    std::vector<std::string> logged;

    void SetUp() override {
        FileUtils& files = FileUtils::instance();
        files.reset();
        files.setDefaultRoot(TG_ASSETS_DIR);
        for (const std::string& folder : kSearchFolders)
            files.addSearchPath(folder);
        SceneFileCache::instance().clear();
        setLogSink([this](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Warning) logged.push_back(line);
        });
        scene = Scene::create();
        h.run(scene);
    }
    void TearDown() override {
        setLogSink({});
        SceneLoader::releaseStandIns();
        SceneFileCache::instance().clear();
        TextureCache::instance().removeAllTextures();
        FileUtils::instance().reset();
    }

    // The lines the engine logged since the last call, joined; "" when none.
    std::string takeLog() {
        std::string out;
        for (const std::string& line : logged)
            out += "\n    " + line;
        logged.clear();
        return out;
    }

    static std::vector<std::string> treeFiles(const std::string& extension = "") {
        std::vector<std::string> out;
        for (const auto& entry : fs::recursive_directory_iterator(TG_ASSETS_DIR)) {
            const std::string rel = fs::relative(entry.path(), TG_ASSETS_DIR).string();
            if (entry.is_regular_file() && rel.rfind(".stamps/", 0) != 0 &&
                (extension.empty() || entry.path().extension() == extension))
                out.push_back(rel);
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    // The files of a language's folder, relative to it.
    static std::vector<std::string> languageFiles(const std::string& code) {
        std::vector<std::string> out;
        const fs::path top = fs::path(TG_ASSETS_DIR) / design::languageFolder(code);
        if (!fs::is_directory(top)) return out;
        for (const auto& entry : fs::recursive_directory_iterator(top))
            if (entry.is_regular_file()) out.push_back(fs::relative(entry.path(), top).string());
        std::sort(out.begin(), out.end());
        return out;
    }
};

// The current scene file of a table and what is known about it.
struct Current {
    std::string file;
    Node* root = nullptr;         // loaded into the running scene
    Timeline* timeline = nullptr; // runs on root
};

// In every language: what a language lacks would be taken from the shared tree, so this proves
// the language folders hide nothing the game needs.
TEST_F(NameCheck, EveryNameInTheNameTablesExists) {
    std::vector<std::string> tables;
    const std::vector<Statement> statements = readTables(tables);
    ASSERT_FALSE(tables.empty()) << "no name tables (*.names) under " << TG_SOURCE_DIR;

    std::vector<std::string> faults;
    std::string language;
    auto fault = [&](const Statement& s, const std::string& what) {
        faults.push_back(s.where + " (" + language + "): " + what);
    };
    FileUtils& files = FileUtils::instance();
    for (const design::Language& l : design::kLanguages) {
        language = l.code;
        files.setLanguageFolder(design::languageFolder(language));
        SceneFileCache::instance().clear();
        TextureCache::instance().removeAllTextures();
        Current cur;
        std::string table;

        for (const Statement& s : statements) {
            const std::string thisTable = s.where.substr(0, s.where.rfind(':'));
            if (thisTable != table) {
                table = thisTable;
                cur = {};
            }
            if (s.verb == "file") {
                for (const std::string& name : s.args)
                    if (files.fullPathForFilename(name).empty())
                        fault(s, "no file answers to \"" + name + "\"");
                continue;
            }
            if (s.verb == "speech") { // NAME... SECONDS: the seconds are measured by speech_fits.py
                if (s.args.size() < 2) fault(s, "speech takes names and seconds");
                for (std::size_t i = 0; i + 1 < s.args.size(); ++i)
                    if (files.fullPathForFilename(s.args[i]).empty())
                        fault(s, "no file answers to \"" + s.args[i] + "\"");
                continue;
            }
            if (s.verb == "scene") {
                if (s.args.size() != 1) {
                    fault(s, "scene takes one file");
                    continue;
                }
                cur = {};
                takeLog();
                const auto result = SceneFileCache::instance().get(s.args[0]);
                if (!result.file) {
                    fault(s, "\"" + s.args[0] + "\" does not load: " +
                                 (result.fullPath.empty() ? "no such file" : result.fault));
                    continue;
                }
                cur.file = s.args[0];
                cur.root = SceneLoader::load(cur.file);
                scene->addChild(cur.root);
                cur.timeline = Timeline::create(cur.file);
                cur.root->runAction(cur.timeline);
                cur.timeline->gotoFrameAndPause(0);
                if (const std::string log = takeLog(); !log.empty())
                    fault(s, "loading \"" + cur.file + "\" logged:" + log);
                continue;
            }
            if (!cur.root) {
                fault(s, "\"" + s.verb + "\" needs a scene line before it (or the scene did not load)");
                continue;
            }
            const std::string in = " in \"" + cur.file + "\"";
            if (s.verb == "child") {
                for (const std::string& path : s.args)
                    if (!SceneLoader::resolvePath(cur.root, path))
                        fault(s, "no node \"" + path + "\"" + in + ": " +
                                     SceneLoader::describeMissing(cur.root, path));
            } else if (s.verb == "anim") {
                for (const std::string& name : s.args)
                    if (!cur.timeline->isAnimationInfoExists(name))
                        fault(s, "no animation \"" + name + "\"" + in);
            } else if (s.verb == "frame") {
                for (const std::string& f : s.args)
                    if (std::stoi(f) > cur.timeline->getDuration())
                        fault(s, "frame " + f + " is past the timeline's end (" +
                                     std::to_string(cur.timeline->getDuration()) + ")" + in);
            } else if (s.verb == "runs") {
                // runs FILE PATH: FILE's timeline, run on the node at PATH, finds every track's node.
                if (s.args.size() != 2) {
                    fault(s, "runs takes a file and a path");
                    continue;
                }
                Node* target = s.args[1] == "." ? cur.root : SceneLoader::resolvePath(cur.root, s.args[1]);
                const auto other = SceneFileCache::instance().get(s.args[0]);
                if (!target || !other.file) {
                    fault(s, "cannot run \"" + s.args[0] + "\" on \"" + s.args[1] + "\"" + in);
                    continue;
                }
                for (const TimelineTrack& track : other.file->timeline.tracks)
                    if (!SceneLoader::resolvePath(target, track.path))
                        fault(s, "\"" + s.args[0] + "\" keys \"" + track.path + "\", which \"" + s.args[1] +
                                     "\"" + in + " lacks");
            } else if (s.verb == "unreachable" || s.verb == "shown") {
                // At a frame of the file's timeline: no touch in the design area can land in the
                // nodes' boxes (unreachable), or the nodes are drawn inside the design area (shown).
                if (s.args.size() < 2) {
                    fault(s, s.verb + " takes a frame and paths");
                    continue;
                }
                const int frame = std::stoi(s.args[0]);
                cur.timeline->gotoFrameAndPause(frame);
                for (std::size_t i = 1; i < s.args.size(); ++i) {
                    Node* node = SceneLoader::resolvePath(cur.root, s.args[i]);
                    if (!node) {
                        fault(s, "no node \"" + s.args[i] + "\"" + in);
                        continue;
                    }
                    const Rect box = boxInPlace(node);
                    const bool reachable =
                        box.size.width > 0.5f && box.size.height > 0.5f && box.intersectsRect(kDesignArea);
                    if (s.verb == "unreachable" && reachable)
                        fault(s, "at frame " + s.args[0] + " \"" + s.args[i] + "\"" + in +
                                     " lies in the design area");
                    if (s.verb == "shown" && !(reachable && drawn(node)))
                        fault(s, "at frame " + s.args[0] + " \"" + s.args[i] + "\"" + in +
                                     " is not drawn in the design area");
                }
                cur.timeline->gotoFrameAndPause(0);
            } else if (s.verb == "bar") {
                auto* bar = s.args.size() == 2
                                ? dynamic_cast<ProgressBar*>(SceneLoader::resolvePath(cur.root, s.args[0]))
                                : nullptr;
                if (!bar)
                    fault(s, "no progress bar \"" + (s.args.empty() ? "" : s.args[0]) + "\"" + in);
                else if (std::fabs(bar->getPercentage() - std::stof(s.args[1])) > 1e-3f)
                    fault(s, "\"" + s.args[0] + "\" starts at " + std::to_string(bar->getPercentage()) +
                                 " %" + in);
            } else {
                fault(s, "unknown statement \"" + s.verb + "\"");
            }
        }
        for (Node* child : scene->getChildren())
            child->removeFromParent();
    }
    files.setLanguageFolder("");
    std::string all;
    for (const std::string& f : faults)
        all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " missing names:" << all;
}

// Every picture, particle file and scene file a scene file names, in its tree or its keys.
void namesIn(const NodeSpec& spec, std::set<std::string>& out) {
    for (const std::string* name : {&spec.picture, &spec.particle, &spec.file})
        if (!name->empty()) out.insert(*name);
    for (const NodeSpec& child : spec.children)
        namesIn(child, out);
}

TEST_F(NameCheck, EverySceneFileLoadsAndEverythingItNamesResolves) {
    const std::vector<std::string> scenes = treeFiles(".csb");
    ASSERT_FALSE(scenes.empty());
    std::vector<std::string> faults;
    for (const std::string& rel : scenes) {
        takeLog();
        const auto result = SceneFileCache::instance().get(TG_ASSETS_DIR "/" + rel);
        if (!result.file) {
            faults.push_back(rel + ": " + result.fault);
            continue;
        }
        std::set<std::string> names;
        namesIn(result.file->root, names);
        for (const TimelineTrack& track : result.file->timeline.tracks)
            for (const TrackKey& key : track.keys)
                if (!key.picture.empty()) names.insert(key.picture);
        for (const std::string& name : names)
            if (FileUtils::instance().fullPathForFilename(name).empty())
                faults.push_back(rel + ": names \"" + name + "\", which no file answers to");
        // Its own timeline runs on its own tree without a missing track.
        Node* root = SceneLoader::load(TG_ASSETS_DIR "/" + rel);
        scene->addChild(root);
        Timeline* timeline = Timeline::create(TG_ASSETS_DIR "/" + rel);
        root->runAction(timeline);
        timeline->gotoFrameAndPause(0);
        if (const std::string log = takeLog(); !log.empty()) faults.push_back(rel + " logged:" + log);
        root->removeFromParent();
    }
    std::string all;
    for (const std::string& f : faults)
        all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << all;
}

TEST_F(NameCheck, EveryParticleFileLoadsWithItsPicture) {
    const std::vector<std::string> effects = treeFiles(".plist");
    ASSERT_FALSE(effects.empty());
    for (const std::string& rel : effects) {
        takeLog();
        ParticleSystem* effect = ParticleSystem::create(TG_ASSETS_DIR "/" + rel);
        scene->addChild(effect);
        h.stepFrames(2);
        EXPECT_EQ(takeLog(), "") << rel;
        effect->removeFromParent();
    }
}

// Every asset group lists the files it wrote (.stamps/<group>.files); a file two groups write holds
// whichever ran last, so its content would depend on the build order.
TEST_F(NameCheck, NoTwoGroupsWriteTheSameFile) {
    std::map<std::string, std::string> writer;
    int manifests = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(TG_ASSETS_DIR) / ".stamps")) {
        if (entry.path().extension() != ".files") continue;
        ++manifests;
        const std::string group = entry.path().stem().string();
        std::ifstream in(entry.path());
        for (std::string rel; std::getline(in, rel);) {
            if (rel.empty()) continue;
            const auto [it, fresh] = writer.emplace(rel, group);
            EXPECT_TRUE(fresh) << rel << " is written by both " << it->second << " and " << group;
        }
    }
    EXPECT_GT(manifests, 1);
}

TEST_F(NameCheck, EverySoundIsAnMp3) {
    const std::vector<std::string> sounds = treeFiles(".mp3");
    ASSERT_FALSE(sounds.empty());
    for (const std::string& rel : sounds) {
        std::ifstream in(fs::path(TG_ASSETS_DIR) / rel, std::ios::binary);
        unsigned char head[3] = {0, 0, 0};
        in.read(reinterpret_cast<char*>(head), 3);
        const bool id3 = head[0] == 'I' && head[1] == 'D' && head[2] == '3';
        const bool frameSync = head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
        EXPECT_TRUE(id3 || frameSync) << rel << " does not start like an MP3";
        EXPECT_GT(fs::file_size(fs::path(TG_ASSETS_DIR) / rel), 1000u)
            << rel << " is too short to hold a sound";
    }
}

// A name finds the first match under the root and then the search folders, so two files that
// answer to the same name would hide one another.
TEST_F(NameCheck, NoNameFindsTwoFiles) {
    // name -> files answering to it; a language's folder ("languages/fr/") is a tree of its own.
    std::map<std::string, std::vector<std::string>> answers;
    for (const std::string& rel : treeFiles()) {
        const std::size_t cut = rel.rfind("languages/", 0) == 0 ? rel.find('/', 10) + 1 : 0;
        const std::string scope = rel.substr(0, cut), inner = rel.substr(cut);
        answers[scope + inner].push_back(rel);
        for (const std::string& folder : kSearchFolders)
            if (inner.rfind(folder + "/", 0) == 0)
                answers[scope + inner.substr(folder.size() + 1)].push_back(rel);
    }
    for (const auto& [name, found] : answers)
        EXPECT_EQ(found.size(), 1u) << "\"" << name << "\" finds " << found.size()
                                    << " files, the first being " << found.front();
}

// A language's folder holds every English spoken line (the tables' "speech" names), every
// picture with words and every words file (words the game hands on, kit/lang.py words_file),
// under the English names, the same files in every language, each picture the size of the
// English one (the layout stays), and nothing else (what has no words is shared).
TEST_F(NameCheck, EveryLanguageHasEveryEnglishWordAndNothingElse) {
    std::vector<std::string> tables, speech;
    for (const Statement& s : readTables(tables))
        if (s.verb == "speech")
            for (std::size_t i = 0; i + 1 < s.args.size(); ++i)
                speech.push_back(s.args[i]);
    ASSERT_FALSE(speech.empty());

    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(fs::path(TG_ASSETS_DIR) / "languages"))
        folders.insert(entry.path().filename().string());
    std::set<std::string> expected;
    for (const design::Language& l : design::kLanguages)
        if (l.code != std::string(design::kEnglish)) expected.insert(l.code);
    EXPECT_EQ(folders, expected) << "languages/ holds a folder for every language but English";

    const std::vector<std::string> words = languageFiles(*expected.begin());
    FileUtils& files = FileUtils::instance();
    for (const std::string& code : expected) {
        const std::string folder = design::languageFolder(code);
        EXPECT_EQ(languageFiles(code), words) << code << " has other files than " << *expected.begin();
        for (const std::string& rel : languageFiles(code)) {
            const fs::path ext = fs::path(rel).extension();
            EXPECT_TRUE(ext == ".png" || ext == ".mp3" || ext == ".txt")
                << folder << rel << " is neither a picture, a sound nor a words file";
            EXPECT_TRUE(fs::is_regular_file(fs::path(TG_ASSETS_DIR) / rel))
                << folder << rel << " has no English file";
            if (ext == ".png") {
                const auto size = [](const fs::path& png) {
                    unsigned char head[24] = {};
                    std::ifstream(png, std::ios::binary).read(reinterpret_cast<char*>(head), sizeof head);
                    return std::vector<unsigned char>(head + 16, head + 24); // width and height
                };
                EXPECT_EQ(size(fs::path(TG_ASSETS_DIR) / folder / rel), size(fs::path(TG_ASSETS_DIR) / rel))
                    << folder << rel << " is not the size of the English picture";
            }
        }
        files.setLanguageFolder(folder);
        for (const std::string& name : speech)
            EXPECT_EQ(files.fullPathForFilename(name).rfind(files.getDefaultRoot() + folder, 0), 0u)
                << "\"" << name << "\" is not spoken in " << code;
    }
    files.setLanguageFolder("");
}

} // namespace
