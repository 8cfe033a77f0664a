// Scene files and their timelines: trees with nested references, child lookups, every kind of
// faulty file, and timeline playback (pause at a frame, once, looped, two timelines on one node).
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/SceneFileCache.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/ProgressBar.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace tg;
namespace fs = std::filesystem;

namespace {

// Wraps a root, and a timeline if one is given, in the header the loader demands. An empty
// timeline leaves the field out altogether instead of writing an empty one. The arguments are
// pasted in as raw JSON, so a fault planted in them reaches the parser unchanged.
std::string sceneText(const std::string& root, const std::string& timeline = "") {
    return R"({"format": "twirlgala-scene", "version": 1, "root": )" + root +
           (timeline.empty() ? "" : R"(, "timeline": )" + timeline) + "}";
}

// A small rigged girl: a body bone that breathes, an arm that waves, a hand that hides.
const std::string kGirlRoot = R"({"kind": "node", "name": "girl", "scale": 0.5, "children": [
    {"kind": "bone", "name": "MainBone", "children": [
        {"kind": "bone", "name": "Body"},
        {"kind": "bone", "name": "Arm", "children": [{"kind": "sprite", "name": "Hand", "picture": "hand.png"}]}]}]})";

// The numbers the playback tests are worked out from. The body turns half a degree a frame, up to
// frame 20 and back down to 40; the arm turns 3 degrees a frame from 60 to 90. Each animation's
// range holds keys of some tracks and none of others, which several tests rely on, so moving a key
// across a range's edge changes what they prove. The empty path is the girl herself.
const std::string kGirlTimeline = R"({"duration": 120,
    "animations": [{"name": "Breathing", "start": 0, "end": 40}, {"name": "Wave", "start": 60, "end": 90},
                   {"name": "Hide", "start": 100, "end": 120}],
    "tracks": [
        {"path": "MainBone/Body", "property": "rotation",
         "keys": [{"frame": 0, "value": 0}, {"frame": 20, "value": 10}, {"frame": 40, "value": 0}]},
        {"path": "MainBone/Arm", "property": "rotation",
         "keys": [{"frame": 60, "value": 0}, {"frame": 90, "value": 90}]},
        {"path": "MainBone/Arm", "property": "position",
         "keys": [{"frame": 60, "value": [0, 0], "ease": "quadIn"}, {"frame": 90, "value": [100, 40]}]},
        {"path": "MainBone/Arm", "property": "opacity",
         "keys": [{"frame": 60, "value": 255, "ease": "step"}, {"frame": 76, "value": 0}]},
        {"path": "MainBone/Arm/Hand", "property": "visible",
         "keys": [{"frame": 0, "value": true}, {"frame": 100, "value": false}]},
        {"path": "MainBone/Arm/Hand", "property": "picture",
         "keys": [{"frame": 0, "value": "hand.png"}, {"frame": 100, "value": "glove.png"}, {"frame": 110, "value": "hand.png"}]},
        {"path": "", "property": "color",
         "keys": [{"frame": 100, "value": [255, 255, 255]}, {"frame": 120, "value": [0, 100, 200]}]}]})";

// Gives each test its own temporary folder as the file root, a running scene and a record of all
// that is logged. The file, texture and scene file singletons outlive a test, so they are emptied
// on the way in or out.
struct SceneFileTest : ::testing::Test {
    Harness h;
    Scene* scene = nullptr;
    fs::path dir;
    // Log lines since the set-up or the last clear(). Many tests end by checking that it is empty,
    // so a new log message on a good path fails them.
    std::vector<std::string> lines;

    void SetUp() override {
        // mkdtemp writes the folder's real name over the X's, so it needs a buffer it may change;
        // afterwards the pattern is the path.
        std::string pattern = (fs::temp_directory_path() / "tg-scenefile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        FileUtils::instance().reset();
        FileUtils::instance().setDefaultRoot(dir.string());
        SceneFileCache::instance().clear();
        // The sink holds this fixture's address, so it must be taken away again before the fixture
        // goes.
        setLogSink([this](LogLevel, const std::string& line) { lines.push_back(line); });
        write("girl.csb", sceneText(kGirlRoot, kGirlTimeline));
        // All pictures are 8 by 4, the size a sprite is later expected to take from its picture. A
        // failed assertion inside writePicture leaves only that helper; the set-up goes on.
        for (const char* picture : {"hand.png", "glove.png", "ring.png", "bar.png"})
            writePicture(picture, 8, 4);
        scene = Scene::create();
        h.run(scene);
    }
    void TearDown() override {
        // The sink goes first, so whatever the steps below may log no longer lands in this
        // fixture.
        setLogSink({});
        SceneLoader::releaseStandIns();
        // Tests reuse names such as level.csb and dressed.csb for different contents. A file left
        // in the cache would answer for the next test's file of the same name.
        SceneFileCache::instance().clear();
        TextureCache::instance().removeAllTextures();
        FileUtils::instance().reset();
        fs::remove_all(dir);
    }

    // Makes missing folders on the way, so "Armatures/hat.csb" works as a name. The stream is a
    // temporary and closes at the end of its statement, so the text is on disk before the caller
    // loads it.
    void write(const std::string& name, const std::string& text) {
        fs::create_directories((dir / name).parent_path());
        std::ofstream(dir / name) << text;
    }
    void writePicture(const std::string& name, int w, int high) {
        // Four bytes a pixel, all 200, alpha too: an 8 by 4 picture takes 128 bytes. The pictures
        // look alike, so tests tell them apart by file name.
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * high * 4), 200);
        std::string error;
        ASSERT_TRUE(writePng((dir / name).string(), rgba.data(), w, high, 1, error)) << error;
    }
    // The file name of the sprite's picture.
    static std::string pictureOf(Node* node) {
        // A null node, a node that is no sprite and a sprite without a texture all answer "", so a
        // wrong node fails the comparison instead of crashing. Progress bars pass the cast as
        // well, and the tree test uses that.
        auto* sprite = dynamic_cast<Sprite*>(node);
        return sprite && sprite->getTexture() ? fs::path(sprite->getTexture()->getPath()).filename().string()
                                              : "";
    }
    // How many log lines hold every one of the fragments.
    int logged(std::initializer_list<std::string> fragments) const {
        // The fragments may stand in any order but must share one line. Tests compare the count
        // with an exact number, so a message logged twice fails as surely as one left out.
        int n = 0;
        for (const std::string& line : lines) {
            bool all = true;
            for (const std::string& f : fragments)
                all = all && line.find(f) != std::string::npos;
            n += all;
        }
        return n;
    }
    // A girl from girl.csb in the running scene.
    Node* addGirl() {
        // The girl goes into the scene the harness runs, so stepFrames can move the timelines the
        // tests put on her.
        Node* girl = SceneLoader::load("girl.csb");
        scene->addChild(girl);
        return girl;
    }
};

} // namespace

// One node, "panel", sets nearly every common property, with different numbers for x and y, so
// that a swapped pair or a skipped field shows. The other children cover the remaining kinds and
// what they fall back to when a field is left out.
TEST_F(SceneFileTest, BuildsTheTreeWithItsPropertiesAndBonePaths) {
    write("tree.csb", sceneText(R"({"kind": "node", "name": "root", "size": [960, 640], "children": [
        {"kind": "node", "name": "panel", "tag": 7, "position": [10, 20], "anchor": [0.25, 1], "size": [30, 40],
         "scale": [2, 3], "rotation": -45, "visible": false, "opacity": 128, "color": [10, 20, 30], "z": 4,
         "globalZ": 1.5, "userData": "hello"},
        {"kind": "bone", "name": "MainBone", "children": [{"kind": "bone", "name": "Neckle"}]},
        {"kind": "particle", "name": "sparkle", "particle": "sparkle.plist"},
        {"kind": "sprite", "name": "skin", "picture": "hand.png"},
        {"kind": "sprite", "name": "stretched", "picture": "hand.png", "size": [16, 16], "anchor": [0, 0]},
        {"kind": "sprite", "name": "blank"},
        {"kind": "progressBar", "name": "LoadingBar_0", "picture": "bar.png", "percent": 150}]})"));
    // The particle child names this second file. Without it the particle system would have nothing
    // to load and isLoaded could not be checked.
    write("sparkle.plist", R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>
        <key>formatVersion</key><integer>1</integer><key>maxParticles</key><integer>10</integer></dict></plist>)");
    Node* root = SceneLoader::load("tree.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(root->getContentSize(), Size(960, 640));
    Node* panel = root->getChildByName("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTag(), 7);
    EXPECT_EQ(panel->getPosition(), Vec2(10, 20));
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0.25f, 1));
    EXPECT_EQ(panel->getContentSize(), Size(30, 40));
    EXPECT_EQ(panel->getScaleX(), 2);
    EXPECT_EQ(panel->getScaleY(), 3);
    EXPECT_EQ(panel->getRotation(), -45);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->getOpacity(), 128);
    EXPECT_EQ(panel->getColor(), (Color3B{10, 20, 30}));
    EXPECT_EQ(panel->getLocalZOrder(), 4);
    EXPECT_EQ(panel->getGlobalZOrder(), 1.5f);
    EXPECT_EQ(panel->getUserData(), "hello");
    EXPECT_NE(root->getChildByPath("MainBone/Neckle"), nullptr);
    auto* sparkle = dynamic_cast<ParticleSystem*>(root->getChildByName("sparkle"));
    ASSERT_NE(sparkle, nullptr);
    EXPECT_TRUE(sparkle->isLoaded());
    // The file gives the particle no anchor; the centre is what it has without one. The same holds
    // for the sprite "skin" below.
    EXPECT_EQ(sparkle->getAnchorPoint(), Vec2(0.5f, 0.5f));
    Node* skin = root->getChildByName("skin");
    EXPECT_EQ(pictureOf(skin), "hand.png");
    EXPECT_EQ(skin->getContentSize(), Size(8, 4)) << "a picture takes its picture's size";
    EXPECT_EQ(skin->getAnchorPoint(), Vec2(0.5f, 0.5f));
    Node* stretched = root->getChildByName("stretched");
    // A size in the file wins over the picture's own 8 by 4, and the anchor given beside it wins
    // over the centre.
    EXPECT_EQ(stretched->getContentSize(), Size(16, 16));
    EXPECT_EQ(stretched->getAnchorPoint(), Vec2(0, 0));
    auto* blank = dynamic_cast<Sprite*>(root->getChildByName("blank"));
    // A sprite without a picture is legal: a real Sprite with a null texture and no log line. A
    // picture that is named but cannot be loaded gets a placeholder and a line instead, as a later
    // test shows.
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->getTexture(), nullptr);
    auto* bar = dynamic_cast<ProgressBar*>(root->getChildByName("LoadingBar_0"));
    ASSERT_NE(bar, nullptr);
    // The file asks for 150 percent. It is cut to 100 without a word, since the log must still be
    // empty at the end of the test.
    EXPECT_EQ(bar->getPercentage(), 100);
    EXPECT_EQ(pictureOf(bar), "bar.png");
    // The streamed part runs only when the check fails, and then there is at least one line, so
    // front() is not called on an empty vector.
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(SceneFileTest, NestedReferencesPlaceOtherFilesWithTheirOwnFieldsOnTop) {
    // The references below give bare names such as "hat.csb", which are found in the folder
    // through this search path.
    FileUtils::instance().addSearchPath("Armatures");
    write("Armatures/hat.csb",
          sceneText(R"({"kind": "node", "name": "hat", "children": [{"kind": "node", "name": "brim"}]})"));
    // The second reference has no name of its own, so the placed node keeps the name of the file's
    // root, "girl". The paths looked up further down depend on that.
    write("Armatures/dressed.csb",
          sceneText(R"({"kind": "node", "name": "dressed", "rotation": 5, "children": [
        {"kind": "ref", "name": "Hat", "file": "hat.csb", "position": [0, 50]},
        {"kind": "ref", "file": "girl.csb"}]})"));
    // Girl1 sets a position and a z on top of the referenced root; Girl2 sets only its name, which
    // shows that what Girl1 changed does not leak into the shared file.
    write("level.csb", sceneText(R"({"kind": "node", "children": [
        {"kind": "ref", "name": "Girl1", "file": "dressed.csb", "position": [300, 120], "z": 2},
        {"kind": "ref", "name": "Girl2", "file": "dressed.csb"}]})"));
    Node* level = SceneLoader::load("level.csb");
    Node* g1 = level->getChildByName("Girl1");
    Node* g2 = level->getChildByName("Girl2");
    ASSERT_NE(g1, nullptr);
    ASSERT_NE(g2, nullptr);
    EXPECT_EQ(g1->getPosition(), Vec2(300, 120));
    EXPECT_EQ(g1->getLocalZOrder(), 2);
    EXPECT_EQ(g1->getRotation(), 5) << "fields the reference leaves out keep the referenced root's";
    EXPECT_EQ(g2->getPosition(), Vec2(0, 0));
    EXPECT_NE(g1->getChildByPath("Hat/brim"), nullptr);
    EXPECT_EQ(g1->getChildByPath("Hat")->getPosition(), Vec2(0, 50));
    EXPECT_EQ(g1->getChildByPath("girl")->getScaleX(), 0.5f);
    // This path crosses two files: Girl1 is the root of dressed.csb, "girl" the root of girl.csb
    // inside it.
    Node* hand1 = g1->getChildByPath("girl/MainBone/Arm/Hand");
    Node* hand2 = g2->getChildByPath("girl/MainBone/Arm/Hand");
    ASSERT_NE(hand1, nullptr);
    EXPECT_NE(hand1, hand2) << "each reference builds its own tree";
    // The four are level, dressed, hat and girl, though dressed.csb is placed twice and brings the
    // other two along each time.
    EXPECT_EQ(SceneFileCache::instance().count(), 4u) << "each file is read once";
    EXPECT_TRUE(lines.empty()) << lines.front();
}

// What a caller names along with a file (a level's buttons) is decoded with the file's own
// pictures, before the build: a sprite made of it afterwards finds it cached.
TEST_F(SceneFileTest, PicturesNamedAlongWithAFileAreDecodedWithItsOwn) {
    // The list adds to the pictures the tree itself names. The girl's tree names only hand.png, so
    // the two extras make three.
    SceneLoader::load("girl.csb", {"ring.png", "glove.png"});
    EXPECT_EQ(TextureCache::instance().count(), 3u) << "the girl's hand, the ring and the glove";
    // The texture cache is asked by the name as the file or caller wrote it, not by the full path
    // on disk.
    for (const char* name : {"ring.png", "glove.png"})
        EXPECT_NE(TextureCache::instance().getTextureForKey(name), nullptr) << name;
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(SceneFileTest, LoadingDecodesEveryPictureOfTheTreeFirstAndTheBuildFindsThemCached) {
    // The last child refers to the file it stands in. Both the picture walk and the build have to
    // stop there instead of going round for ever.
    write("dressed.csb", sceneText(R"({"kind": "node", "children": [
        {"kind": "sprite", "picture": "ring.png"},
        {"kind": "ref", "file": "girl.csb"},
        {"kind": "ref", "file": "dressed.csb"}]})"));
    // Two good references to one file, one reference to a missing file, one missing picture and
    // one broken picture. All of them sit in one tree to show that no fault keeps the rest from
    // loading.
    write("level.csb", sceneText(R"({"kind": "node", "children": [
        {"kind": "progressBar", "name": "bar", "picture": "bar.png"},
        {"kind": "ref", "name": "Girl1", "file": "dressed.csb"},
        {"kind": "ref", "name": "Girl2", "file": "dressed.csb"},
        {"kind": "ref", "file": "gone.csb"},
        {"kind": "sprite", "name": "lost", "picture": "lost.png"},
        {"kind": "sprite", "name": "bad", "picture": "bad.png"}]})"));
    // This file exists but does not decode, unlike lost.png, which is not there at all. Both must
    // end as placeholders.
    write("bad.png", "not a picture");
    // Tree order, each referenced file walked once, a loop and a missing file passed over.
    EXPECT_EQ(SceneLoader::picturesOf("level.csb"),
              (std::vector<std::string>{"bar.png", "ring.png", "hand.png", "lost.png", "bad.png"}));
    EXPECT_TRUE(SceneLoader::picturesOf("gone.csb").empty());

    Node* level = SceneLoader::load("level.csb");
    // The three are bar, ring and hand. The two failed pictures are not counted, and glove.png,
    // which only a key of the girl's timeline names, is not decoded ahead.
    EXPECT_EQ(TextureCache::instance().count(), 3u);
    // Both girls are separate trees, yet their hands must point at one and the same cached
    // texture, not at two decoded copies.
    Node* hands[] = {level->getChildByPath("Girl1/girl/MainBone/Arm/Hand"),
                     level->getChildByPath("Girl2/girl/MainBone/Arm/Hand")};
    for (Node* hand : hands) {
        ASSERT_NE(hand, nullptr);
        EXPECT_EQ(static_cast<Sprite*>(hand)->getTexture(),
                  TextureCache::instance().getTextureForKey("hand.png"));
    }
    for (const char* name : {"lost", "bad"})
        EXPECT_TRUE(static_cast<Sprite*>(level->getChildByName(name))->getTexture()->isPlaceholder()) << name;
    EXPECT_EQ(logged({"lost.png", "placeholder"}), 1);
    EXPECT_EQ(logged({"bad.png", "placeholder"}), 1);
    // The loop is found while building, along each chain of references, so placing dressed.csb
    // twice reports it twice. The picture walk adds no line of its own.
    EXPECT_EQ(logged({"dressed.csb", "reference loop"}), 2) << "one per girl";
    EXPECT_EQ(logged({"gone.csb", "file not found"}), 1);
    // One line each for lost.png, bad.png and gone.csb and two for the loop. The log was not
    // cleared after the picturesOf calls, so the walk and the load together must not report more
    // than this.
    EXPECT_EQ(lines.size(), 5u);
}

// Any fault in a file rejects the whole file: the caller gets a bare node it can use without a
// null check, and one log line with the file's name and the place of the fault. Nothing read
// before the fault is kept.
TEST_F(SceneFileTest, FaultyFilesLogTheFileAndTheFaultAndLoadAsAnEmptyNode) {
    // The smallest root that loads, for cases whose fault lies in the timeline.
    const std::string ok = R"({"kind": "node"})";
    struct Case {
        const char* what;
        std::map<std::string, std::string> files; // "top.csb" is loaded
        std::string fault;                        // expected in the log line
    };
    // The fault is matched as a part of the line, and most name the place with indexes from zero:
    // root.children[1] is the second child, the one spelled "sprit". The case "unknown property"
    // has an empty key list too, and the property is what must be named. In "ref with children"
    // the file b.csb is good, so only the extra field can be at fault.
    const Case cases[] = {
        {"bad JSON",
         {{"top.csb", R"({"format": "twirlgala-scene", "version": 1, "root": {)"}},
         "not valid JSON"},
        {"empty file", {{"top.csb", ""}}, "not valid JSON"},
        {"number beyond a double",
         {{"top.csb", sceneText(R"({"kind": "node", "size": [-3.4e380, 1]})")}},
         "not valid JSON"},
        {"not an object", {{"top.csb", "[1, 2]"}}, "file: expected an object"},
        {"wrong format",
         {{"top.csb", R"({"format": "other", "version": 1, "root": {"kind": "node"}})"}},
         "file.format"},
        {"wrong version",
         {{"top.csb", R"({"format": "twirlgala-scene", "version": 2, "root": {"kind": "node"}})"}},
         "unsupported version 2"},
        {"missing root",
         {{"top.csb", R"({"format": "twirlgala-scene", "version": 1})"}},
         "missing field 'root'"},
        {"missing kind", {{"top.csb", sceneText(R"({"name": "x"})")}}, "root: missing field 'kind'"},
        {"unknown kind",
         {{"top.csb", sceneText(R"({"kind": "node", "children": [{"kind": "node"}, {"kind": "sprit"}]})")}},
         "root.children[1].kind: unknown kind 'sprit'"},
        {"unknown field",
         {{"top.csb", sceneText(R"({"kind": "node", "colour": [1, 2, 3]})")}},
         "unknown field 'colour'"},
        {"field of another kind",
         {{"top.csb", sceneText(R"({"kind": "node", "picture": "a.png"})")}},
         "unknown field 'picture'"},
        {"wrong type",
         {{"top.csb", sceneText(R"({"kind": "node", "position": [1, "2"]})")}},
         "root.position[1]: expected a number"},
        {"opacity out of range",
         {{"top.csb", sceneText(R"({"kind": "node", "opacity": 256})")}},
         "root.opacity"},
        {"fractional tag",
         {{"top.csb", sceneText(R"({"kind": "node", "tag": 1.5})")}},
         "root.tag: expected an integer"},
        {"children not an array",
         {{"top.csb", sceneText(R"({"kind": "node", "children": {}})")}},
         "root.children"},
        {"ref without file",
         {{"top.csb", sceneText(R"({"kind": "ref", "name": "x"})")}},
         "missing field 'file'"},
        {"ref with children",
         {{"top.csb", sceneText(R"({"kind": "ref", "file": "b.csb", "children": []})")},
          {"b.csb", sceneText(ok)}},
         "unknown field 'children'"},
        {"timeline without duration",
         {{"top.csb", sceneText(ok, R"({"animations": []})")}},
         "timeline: missing field 'duration'"},
        {"animation past the duration",
         {{"top.csb",
           sceneText(ok, R"({"duration": 10, "animations": [{"name": "a", "start": 5, "end": 11}]})")}},
         "timeline.animations[0]: needs start <= end <= duration"},
        {"animation twice",
         {{"top.csb", sceneText(ok, R"({"duration": 10, "animations": [{"name": "a", "start": 0, "end": 1},
                                                                      {"name": "a", "start": 2, "end": 3}]})")}},
         "animation 'a' twice"},
        {"unknown property",
         {{"top.csb",
           sceneText(ok, R"({"duration": 10, "tracks": [{"path": "", "property": "skew", "keys": []}]})")}},
         "unknown property 'skew'"},
        {"no keys",
         {{"top.csb",
           sceneText(ok,
                     R"({"duration": 10, "tracks": [{"path": "", "property": "rotation", "keys": []}]})")}},
         "timeline.tracks[0].keys"},
        {"key value of the wrong type",
         {{"top.csb", sceneText(ok, R"({"duration": 10, "tracks": [{"path": "", "property": "position",
                                                                   "keys": [{"frame": 0, "value": 3}]}]})")}},
         "timeline.tracks[0].keys[0].value"},
        {"keys out of order",
         {{"top.csb", sceneText(ok, R"({"duration": 10, "tracks": [{"path": "", "property": "rotation",
             "keys": [{"frame": 4, "value": 0}, {"frame": 4, "value": 1}]}]})")}},
         "strictly increasing"},
        {"key past the duration",
         {{"top.csb", sceneText(ok, R"({"duration": 10, "tracks": [{"path": "", "property": "rotation",
             "keys": [{"frame": 11, "value": 0}]}]})")}},
         "past the duration"},
        {"unknown ease",
         {{"top.csb", sceneText(ok, R"({"duration": 10, "tracks": [{"path": "", "property": "rotation",
             "keys": [{"frame": 0, "value": 0, "ease": "wobble"}]}]})")}},
         "unknown ease 'wobble'"},
        {"two tracks of one property",
         {{"top.csb", sceneText(ok, R"({"duration": 10, "tracks": [
             {"path": "a", "property": "rotation", "keys": [{"frame": 0, "value": 0}]},
             {"path": "a", "property": "rotation", "keys": [{"frame": 1, "value": 0}]}]})")}},
         "a second track"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is emptied so that a second file such as b.csb does not stay behind for the
        // cases after it.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Each case is loaded as top.csb. Without this the cache would still answer with what it
        // holds from the case before.
        SceneFileCache::instance().clear();
        for (const auto& [name, text] : c.files)
            write(name, text);
        lines.clear();
        Node* node = SceneLoader::load("top.csb");
        // This must be an assertion that ends the test, as the lines below use the node.
        ASSERT_NE(node, nullptr);
        // In the case "unknown kind" the first child is good, so zero children shows that no
        // half-built tree is handed out.
        EXPECT_EQ(node->getChildrenCount(), 0u);
        EXPECT_EQ(node->getName(), "");
        // The name is matched with its quotes. The message picks its text by a test for empty,
        // because here the check may fail exactly because nothing was logged.
        EXPECT_EQ(logged({"'top.csb'", c.fault}), 1) << (lines.empty() ? "no log line" : lines.front());
    }
    lines.clear();
    // A missing file ends the same way as a faulty one: a node without children and a single line.
    EXPECT_EQ(SceneLoader::load("nowhere.csb")->getChildrenCount(), 0u);
    EXPECT_EQ(logged({"'nowhere.csb'", "file not found"}), 1);
}

// Where a fault in the loaded file empties everything, a fault behind a reference costs only that
// reference. The empty node stands in its place under its name, and its siblings are built as
// usual.
TEST_F(SceneFileTest, AReferenceThatCannotBePlacedBecomesAnEmptyNodeAndTheRestLoads) {
    // top.csb: a sprite, the reference "girl" to the file of each case, another sprite.
    const auto top = [](const std::string& file) {
        // The file name is pasted between the quotes of the JSON text, so it must hold no quotes
        // or backslashes.
        return sceneText(R"({"kind": "node", "name": "top", "children": [
            {"kind": "sprite", "name": "before", "picture": "hand.png"},
            {"kind": "ref", "name": "girl", "file": ")" +
                         file + R"(", "position": [30, 40]},
            {"kind": "sprite", "name": "after", "picture": "ring.png"}]})");
    };
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        // Zero when the girl herself is the empty node. In the loop through b.csb that file is
        // placed, and the reference inside it becomes the empty node, so the girl has one child.
        std::size_t girlChildren; // what of the referenced file was placed
        std::string fault;        // in the log line, with "scene file '<file>'"
    };
    // The fault text also fixes how the chain is written: every file from the loaded one down to
    // the one that closes the loop.
    const Case cases[] = {
        {"missing file", {{"top.csb", top("gone.csb")}}, 0, "'top.csb' -> 'gone.csb': file not found"},
        {"faulty file",
         {{"top.csb", top("b.csb")}, {"b.csb", sceneText(R"({"kind": 3})")}},
         0,
         "'b.csb': root.kind: expected a string"},
        {"file referencing itself",
         {{"top.csb", top("top.csb")}},
         0,
         "reference loop 'top.csb' -> 'top.csb'"},
        {"loop through another file",
         {{"top.csb", top("b.csb")},
          {"b.csb", sceneText(R"({"kind": "node", "children": [{"kind": "ref", "file": "top.csb"}]})")}},
         1,
         "reference loop 'top.csb' -> 'b.csb' -> 'top.csb'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        SceneFileCache::instance().clear();
        for (const auto& [name, text] : c.files)
            write(name, text);
        // Emptying the folder also removed the pictures made in the set-up. Without new ones the
        // two sprites could log missing pictures and spoil the line count.
        for (const char* picture : {"hand.png", "ring.png"})
            writePicture(picture, 8, 4);
        lines.clear();
        Node* root = SceneLoader::load("top.csb");
        // Three children even when the reference fails: the empty node fills the gap.
        ASSERT_EQ(root->getChildrenCount(), 3u);
        EXPECT_NE(dynamic_cast<Sprite*>(root->getChildByName("before")), nullptr);
        EXPECT_NE(dynamic_cast<Sprite*>(root->getChildByName("after")), nullptr);
        Node* girl = root->getChildByName("girl");
        ASSERT_NE(girl, nullptr);
        EXPECT_EQ(girl->getChildrenCount(), c.girlChildren);
        EXPECT_EQ(girl->getPosition(), Vec2(30, 40)) << "the reference's own fields still apply";
        EXPECT_EQ(logged({"scene file '", c.fault, "placing an empty node"}), 1)
            << (lines.empty() ? "no log line" : lines.front());
        // The faulty reference is the only thing reported; its two siblings stay silent.
        EXPECT_EQ(lines.size(), 1u);
    }
}

TEST_F(SceneFileTest, AMissingChildLogsWhatExistsAndAnswersADetachedStandIn) {
    Node* girl = addGirl();
    EXPECT_EQ(SceneLoader::find(girl, "MainBone/Arm/Hand", "girl.csb"),
              girl->getChildByPath("MainBone/Arm/Hand"));
    // An empty path is the start node itself, the same rule the timeline's tracks use for the
    // girl's colour.
    EXPECT_EQ(SceneLoader::find(girl, "", "girl.csb"), girl);
    EXPECT_TRUE(lines.empty());

    // MainBone exists and Leg does not, so the line must name the first step that fails and list
    // the children found there. Foot is not reached.
    Node* missing = SceneLoader::find(girl, "MainBone/Leg/Foot", "girl.csb");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getParent(), nullptr);
    EXPECT_EQ(logged({"'girl.csb'", "'MainBone/Leg/Foot'", "no child 'Leg' in 'MainBone'", "'Body', 'Arm'"}),
              1)
        << (lines.empty() ? "no log line" : lines.front());
    h.stepFrames(2); // the stand-in outlives the autorelease pool: the game keeps plain references
    missing->setVisible(false);

    EXPECT_EQ(SceneLoader::find<Sprite>(girl, "MainBone/Arm/Hand", "girl.csb"),
              girl->getChildByPath("MainBone/Arm/Hand"));
    // MainBone is found but is a bone, not a sprite. The answer is a detached sprite, so the
    // caller can go on using it as the type it asked for.
    Sprite* wrongKind = SceneLoader::find<Sprite>(girl, "MainBone", "girl.csb");
    ASSERT_NE(wrongKind, nullptr);
    EXPECT_EQ(wrongKind->getParent(), nullptr);
    EXPECT_EQ(logged({"'MainBone'", "not of the kind"}), 1);
    EXPECT_NE(SceneLoader::find(nullptr, "x", "girl.csb"), nullptr);
}

// gotoFrameAndPause writes the value of every track at that frame, also of tracks whose keys all
// lie elsewhere. That differs from playing a range, which leaves tracks without a key inside it
// alone.
TEST_F(SceneFileTest, PausingAtAFrameAppliesEveryTrackThere) {
    Node* girl = addGirl();
    Node* body = girl->getChildByPath("MainBone/Body");
    Node* arm = girl->getChildByPath("MainBone/Arm");
    Node* hand = girl->getChildByPath("MainBone/Arm/Hand");
    Timeline* t = Timeline::create("girl.csb");
    // The tracks' paths start at the node the timeline runs on, so it has to run on the girl.
    girl->runAction(t);
    struct Case {
        int frame;
        float body, arm, armX;
        int armOpacity;
        bool handVisible;
        Color3B color;
    };
    // At frame 75 the arm is (75 - 60) / 30 = 0.5 of the way: 45 degrees, but quadIn squares the
    // share, giving x = 25. At 76 the share is 16 / 30, so 48 degrees and 100 * 0.28444 = 28.444.
    // At 110 the colour is halfway and its halves round up: 127.5 to 128, 177.5 to 178, 227.5 to
    // 228.
    const Case cases[] = {
        {0, 0, 0, 0, 255, true, {255, 255, 255}},
        {10, 5, 0, 0, 255, true, {255, 255, 255}}, // linear halfway; before its first key a track holds it
        {30, 5, 0, 0, 255, true, {255, 255, 255}},
        {75, 0, 45, 25, 255, true, {255, 255, 255}}, // after its last key a track holds it; quadIn: 100 *
                                                     // 0.25
        {76, 0, 48, 28.444445f, 0, true, {255, 255, 255}}, // the step key held until the next key
        {99, 0, 90, 100, 0, true, {255, 255, 255}},
        {110, 0, 90, 100, 0, false, {128, 178, 228}}, // visibility held from frame 100; colour rounded
        {500, 0, 90, 100, 0, false, {0, 100, 200}},   // clamped to the duration
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        t->gotoFrameAndPause(c.frame);
        // Frame 500 lies beyond the timeline and must be reported as its end, 120.
        EXPECT_EQ(t->getCurrentFrame(), std::min(c.frame, 120));
        // Checked before any frame is stepped: the jump itself writes the values, not the next
        // update.
        EXPECT_FLOAT_EQ(body->getRotation(), c.body);
        EXPECT_FLOAT_EQ(arm->getRotation(), c.arm);
        EXPECT_FLOAT_EQ(arm->getPositionX(), c.armX);
        EXPECT_EQ(arm->getOpacity(), c.armOpacity);
        EXPECT_EQ(hand->isVisible(), c.handVisible);
        EXPECT_EQ(girl->getColor(), c.color);
        h.stepFrames(3);
        EXPECT_EQ(t->getCurrentFrame(), std::min(c.frame, 120)) << "a paused timeline stays";
    }
}

TEST_F(SceneFileTest, PlayOnceStopsOnTheLastFrameAndLoopedWraps) {
    Node* girl = addGirl();
    Node* body = girl->getChildByPath("MainBone/Body");
    Node* arm = girl->getChildByPath("MainBone/Arm");
    Timeline* t = Timeline::create("girl.csb");
    girl->runAction(t);
    std::vector<std::string> ends;
    t->setAnimationEndCallback([&](const std::string& name) { ends.push_back(name); });

    // Playing shows the first frame at once; the frame is 60 before anything is stepped.
    t->play("Wave", false);
    EXPECT_EQ(t->getCurrentFrame(), 60);
    // Each step moves the timeline two frames, so 14 steps make 28 and end at 88, one step short
    // of the end.
    h.stepFrames(14); // 60 frames a second against the director's 30
    EXPECT_EQ(t->getCurrentFrame(), 88);
    EXPECT_TRUE(t->isPlaying());
    EXPECT_TRUE(ends.empty());
    h.stepFrames(1);
    EXPECT_EQ(t->getCurrentFrame(), 90);
    EXPECT_FLOAT_EQ(arm->getRotation(), 90);
    EXPECT_FALSE(t->isPlaying());
    // The callback comes in the step that reaches the last frame, once, with the animation's name.
    EXPECT_EQ(ends, std::vector<std::string>{"Wave"});
    // A value no track would give. If the finished play still wrote its tracks, the arm would jump
    // back to 90.
    arm->setRotation(7);
    h.stepFrames(10);
    EXPECT_EQ(t->getCurrentFrame(), 90);
    EXPECT_FLOAT_EQ(arm->getRotation(), 7) << "a finished play writes nothing more";
    EXPECT_EQ(ends.size(), 1u);

    ends.clear();
    t->play("Breathing", true); // frames 0..40, each shown once: a cycle of 41 frames
    // Twenty steps land exactly on frame 40. A loop's end is not reported while its last frame
    // shows, only when it goes round.
    h.stepFrames(20);
    EXPECT_EQ(t->getCurrentFrame(), 40);
    EXPECT_TRUE(ends.empty());
    // 42 frames on from 0, with a cycle of 41, is frame 1. Frame 1 gives the body 10 / 20 = 0.5
    // degrees.
    h.stepFrames(1);
    EXPECT_EQ(t->getCurrentFrame(), 1);
    EXPECT_NEAR(body->getRotation(), 0.5f, 1e-4);
    EXPECT_TRUE(t->isPlaying());
    EXPECT_EQ(ends, std::vector<std::string>{"Breathing"});
    // 205 steps are 410 frames, ten times 41. With the one end already counted that makes eleven
    // calls.
    h.stepFrames(41 * 5); // exactly ten cycles later, the same frame
    EXPECT_EQ(t->getCurrentFrame(), 1);
    EXPECT_EQ(ends.size(), 11u);

    t->pause();
    h.stepFrames(5);
    EXPECT_EQ(t->getCurrentFrame(), 1);
    t->resume();
    // Resuming goes on from the frame it was paused at: 1 plus two frames.
    h.stepFrames(1);
    EXPECT_EQ(t->getCurrentFrame(), 3);
}

// A game can keep one timeline breathing and use a second for actions on the same node. This works
// because a paused timeline writes nothing and a playing one writes only tracks with a key inside
// its range.
TEST_F(SceneFileTest, TwoTimelinesOfOneFileOnOneNodeDoNotFight) {
    Node* girl = addGirl();
    Node* body = girl->getChildByPath("MainBone/Body");
    Node* arm = girl->getChildByPath("MainBone/Arm");
    Timeline* breathing = Timeline::create("girl.csb");
    Timeline* action = Timeline::create("girl.csb");
    girl->runAction(breathing);
    girl->runAction(action);
    // The jump writes every track once, the body's too. If the paused timeline kept writing, it
    // would hold the body at 0 against the breathing.
    action->gotoFrameAndPause(0);
    breathing->play("Breathing", true);
    h.stepFrames(5);
    EXPECT_FLOAT_EQ(body->getRotation(), 5);
    EXPECT_EQ(action->getCurrentFrame(), 0) << "instances keep their own frames";

    // Ten steps are 20 frames for both: breathing goes from 10 to 30, where the body is at 5 again
    // on its way down, and the wave from 60 to 80, where the arm is at 20 / 30 * 90 = 60.
    action->play("Wave", false);
    h.stepFrames(10);
    EXPECT_EQ(breathing->getCurrentFrame(), 30);
    EXPECT_EQ(action->getCurrentFrame(), 80);
    EXPECT_FLOAT_EQ(body->getRotation(), 5) << "the wave does not key the body";
    EXPECT_FLOAT_EQ(arm->getRotation(), 60) << "breathing does not key the arm";
    // Long enough for the wave to finish and for the breathing to go round, so one ending must not
    // stop the other.
    h.stepFrames(30);
    EXPECT_FLOAT_EQ(arm->getRotation(), 90);
    EXPECT_TRUE(breathing->isPlaying());
    EXPECT_EQ(SceneFileCache::instance().count(), 1u) << "the file was read once";
}

TEST_F(SceneFileTest, SettingAFrameThenPlaying) {
    Node* girl = addGirl();
    Node* arm = girl->getChildByPath("MainBone/Arm");
    // Calls made before the timeline runs take effect when it starts.
    Timeline* t = Timeline::create("girl.csb");
    t->gotoFrameAndPause(75);
    // The timeline has no node yet, so the jump can only be remembered. The arm turns as soon as
    // runAction gives it one.
    EXPECT_FLOAT_EQ(arm->getRotation(), 0);
    girl->runAction(t);
    EXPECT_FLOAT_EQ(arm->getRotation(), 45);

    t->play("Wave", false); // from the animation's start, not the paused frame
    EXPECT_EQ(t->getCurrentFrame(), 60);
    EXPECT_FLOAT_EQ(arm->getRotation(), 0);
    h.stepFrames(1);
    EXPECT_EQ(t->getCurrentFrame(), 62);

    // This jump writes the visibility track and shows the hand, so hiding it by hand must come
    // after.
    t->gotoFrameAndPause(10);
    Node* hand = girl->getChildByPath("MainBone/Arm/Hand");
    hand->setVisible(false);
    // Starts in the middle of the wave: (70 - 60) / 30 * 90 = 30 degrees. The hand's visibility
    // keys are at 0 and 100, both outside.
    t->gotoFrameAndPlay(70, 90, false);
    EXPECT_EQ(t->getCurrentFrame(), 70);
    EXPECT_FLOAT_EQ(arm->getRotation(), 30);
    EXPECT_FALSE(hand->isVisible()) << "no visibility key inside 70..90: the range leaves it alone";
    h.stepFrames(10);
    EXPECT_EQ(t->getCurrentFrame(), 90);
    EXPECT_FALSE(t->isPlaying());

    // The range 110..120 is a cycle of 11 frames. Six steps are 12 frames, once round and one
    // further: 111.
    t->gotoFrameAndPlay(110, true); // to the last frame, looped
    h.stepFrames(6);
    EXPECT_EQ(t->getCurrentFrame(), 111);

    lines.clear();
    // An unknown name is logged and otherwise ignored: the loop that is running keeps its frame
    // and goes on.
    t->play("Nope", false);
    EXPECT_EQ(logged({"'girl.csb'", "no animation 'Nope'"}), 1);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(t->getCurrentFrame(), 111);
    EXPECT_TRUE(t->isPlaying());
    EXPECT_TRUE(t->isAnimationInfoExists("Wave"));
    EXPECT_FALSE(t->isAnimationInfoExists("Nope"));
}

// A picture track writes when its current key changes, not on every frame. That lets the game swap
// a skin during a play and keep it until the track's next key.
TEST_F(SceneFileTest, PictureTracksSwapTheSkinOnlyWhenTheirKeyChanges) {
    Node* girl = addGirl();
    auto* hand = static_cast<Sprite*>(girl->getChildByPath("MainBone/Arm/Hand"));
    Timeline* t = Timeline::create("girl.csb");
    girl->runAction(t);
    // Frame 105 lies between the keys at 100 and 110, so the earlier one, the glove, holds.
    t->gotoFrameAndPause(105);
    EXPECT_EQ(pictureOf(hand), "glove.png");

    t->play("Wave", false); // no picture key inside 60..90: the skin is left alone
    hand->setTexture("ring.png");
    // Fifteen steps play the whole wave to its end, so the ring must survive every frame of it.
    h.stepFrames(15);
    EXPECT_EQ(pictureOf(hand), "ring.png");

    t->play("Hide", false); // 100..120
    // Starting at 100 meets the glove's key there, so the track takes the skin over from the game
    // at once.
    EXPECT_EQ(pictureOf(hand), "glove.png");
    hand->setTexture("ring.png"); // the game swaps the skin during the play
    h.stepFrames(2);
    EXPECT_EQ(t->getCurrentFrame(), 104);
    EXPECT_EQ(pictureOf(hand), "ring.png") << "kept until the track reaches its next key";
    // Three more steps reach frame 110, the next picture key, and the game's ring gives way to the
    // hand.
    h.stepFrames(3);
    EXPECT_EQ(pictureOf(hand), "hand.png");
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(SceneFileTest, ATrackWithoutItsNodeIsLoggedAndTheOthersStillPlay) {
    Node* girl = addGirl();
    // The arm is removed before the timeline runs, because that is when the tracks look up their
    // nodes.
    girl->getChildByName("MainBone")->removeChildByName("Arm");
    Timeline* t = Timeline::create("girl.csb");
    girl->runAction(t);
    // The closing quote after Arm matters: it keeps out lines on the hand's two tracks, whose path
    // goes on after it.
    EXPECT_EQ(logged({"'girl.csb'", "'MainBone/Arm'", "no child 'Arm' in 'MainBone'"}),
              3); // three arm tracks
    t->gotoFrameAndPause(10);
    EXPECT_FLOAT_EQ(girl->getChildByPath("MainBone/Body")->getRotation(), 5);

    lines.clear();
    // The node exists this time but is of the wrong kind: a plain node has no picture to swap.
    write("plain.csb", sceneText(R"({"kind": "node"})", R"({"duration": 1, "tracks": [
        {"path": "", "property": "picture", "keys": [{"frame": 0, "value": "hand.png"}]}]})"));
    Node* plain = SceneLoader::load("plain.csb");
    plain->runAction(Timeline::create("plain.csb"));
    EXPECT_EQ(logged({"'plain.csb'", "picture track", "not a picture"}), 1);

    lines.clear();
    // A timeline from a missing file is still an object. The game can run it, jump and play as
    // usual, and the calls below must simply do no harm.
    Timeline* broken = Timeline::create("missing.csb");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(logged({"'missing.csb'", "file not found"}), 1);
    girl->runAction(broken);
    broken->gotoFrameAndPause(3);
    broken->play("Breathing", true);
    EXPECT_FALSE(broken->isAnimationInfoExists("Breathing"));
    h.stepFrames(2);
}
