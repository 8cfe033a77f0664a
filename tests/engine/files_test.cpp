/*
 * Exercises FileUtils against real temporary trees: the order in which names are resolved, the
 * language folder, the handler for missing files, whole-file reads and the choice of writable
 * folder. The tests share one FileUtils instance, so the fixture resets it before and after each
 * of them, and each test sets its own root and search folders before asking for names. Expected
 * paths are built with at(), which prefixes the scratch root. Tests that depend on environment
 * variables change them through ScopedEnv, which puts them back.
 */
#include "engine/files/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace tg {
namespace {

namespace fs = std::filesystem;

// A temporary asset tree, removed afterwards; FileUtils is reset around each test.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/tg-files-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        FileUtils::instance().reset();
    }
    void TearDown() override {
        // The reset comes first, so FileUtils no longer refers to the folder when it is deleted.
        FileUtils::instance().reset();
        fs::remove_all(root_);
    }
    // Makes the parent folders as needed and replaces an existing file. The missing-file handler
    // below calls it too, in the middle of a lookup.
    void write(const std::string& relative, const std::string& text) {
        const fs::path path = root_ / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string at(const std::string& relative) const { return (root_ / relative).string(); }

    fs::path root_;
};

TEST_F(FilesTest, ResolvesUnderTheRootThenEachSearchFolderInOrder) {
    write("top.png", "t");
    write("sounds/welcome.mp3", "w");
    write("misc/both.png", "misc");
    write("sounds/both.png", "sounds");
    write("both2.png", "root");
    write("sounds/both2.png", "sounds");
    write("elsewhere/far.plist", "f");
    write("sounds/folder/inner.mp3", "i");
    // An empty folder that a lookup of adir meets under sounds; existing is not enough, it has to
    // be a file.
    fs::create_directories(root_ / "sounds/adir");

    FileUtils& files = FileUtils::instance();
    files.setDefaultRoot(root_.string());
    // The order of these calls is the order of the search, so misc/both.png hides sounds/both.png.
    files.addSearchPath("misc");
    files.addSearchPath("sounds");
    files.addSearchPath(at("elsewhere")); // absolute

    const struct {
        const char* name;
        std::string expected;
    } cases[] = {
        {"top.png", at("top.png")},
        {"welcome.mp3", at("sounds/welcome.mp3")},
        {"sounds/welcome.mp3", at("sounds/welcome.mp3")},
        {"both.png", at("misc/both.png")},        // the earlier folder wins
        {"both2.png", at("both2.png")},           // the root comes before every folder
        {"far.plist", at("elsewhere/far.plist")}, // absolute search folder
        {"folder/inner.mp3", at("sounds/folder/inner.mp3")},
        {"adir", ""}, // folders are not files
        {"missing.png", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files.fullPathForFilename(c.name), c.expected) << c.name;

    // Absolute names pass through when the file exists.
    EXPECT_EQ(files.fullPathForFilename(at("top.png")), at("top.png"));
    // An absolute name that doesn't exist gives an empty string.
    EXPECT_EQ(files.fullPathForFilename(at("nothing.png")), "");
    // The list comes back as it was added, with relative entries still relative, whereas the root
    // gains a trailing slash.
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{"misc", "sounds", at("elsewhere")}));
    EXPECT_EQ(files.getDefaultRoot(), root_.string() + "/");

    // This replaces the whole list rather than adding to it: with misc gone, both.png is now found
    // in sounds.
    files.setSearchPaths({"sounds"});
    EXPECT_EQ(files.fullPathForFilename("both.png"), at("sounds/both.png"));
}

// A language folder answers first, for the root and each relative search folder alike; a name it
// lacks falls through to the shared tree.
TEST_F(FilesTest, TheLanguageFolderAnswersBeforeTheSharedTree) {
    write("sounds/welcome.mp3", "shared");
    write("sounds/bg.mp3", "music");
    write("scenes/menu/title.png", "shared");
    write("languages/fr/sounds/welcome.mp3", "fr");
    write("languages/fr/scenes/menu/title.png", "fr");
    write("elsewhere/far.plist", "f");

    FileUtils& files = FileUtils::instance();
    files.setDefaultRoot(root_.string());
    files.addSearchPath("sounds");
    files.addSearchPath("scenes");
    files.addSearchPath(at("elsewhere"));
    // Given without the trailing slash, which the getter shows has been added.
    files.setLanguageFolder("languages/fr");
    EXPECT_EQ(files.getLanguageFolder(), "languages/fr/");

    const struct {
        const char* name;
        std::string expected;
    } cases[] = {
        {"sounds/welcome.mp3", at("languages/fr/sounds/welcome.mp3")},
        {"welcome.mp3", at("languages/fr/sounds/welcome.mp3")},
        {"menu/title.png", at("languages/fr/scenes/menu/title.png")},
        {"bg.mp3", at("sounds/bg.mp3")}, // no words: shared
        {"far.plist", at("elsewhere/far.plist")},
        {"missing.png", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files.fullPathForFilename(c.name), c.expected) << c.name;

    // An empty name switches the language folder off, and the same lookup falls back to the shared
    // file.
    files.setLanguageFolder("");
    EXPECT_EQ(files.fullPathForFilename("welcome.mp3"), at("sounds/welcome.mp3"));
    // Set again so that the reset has something to clear.
    files.setLanguageFolder("languages/fr/");
    files.reset();
    EXPECT_EQ(files.getLanguageFolder(), "");
}

// A file that is not there yet is asked for through the handler, which may bring it (the web
// page fetching the pack that holds it); files already there never reach it.
TEST_F(FilesTest, AMissingFileIsAskedForBeforeItIsPassedOver) {
    write("sounds/bg.mp3", "music");
    write("languages/fr/sounds/welcome.mp3", "fr");
    FileUtils& files = FileUtils::instance();
    files.setDefaultRoot(root_.string());
    files.addSearchPath("sounds");
    files.setLanguageFolder("languages/fr");
    std::vector<std::string> asked;
    // Records each path it is asked for and supplies only the shared floor.png, refusing the rest.
    // It refers to the local vector asked, so it must not be called once the test has ended; it is
    // replaced further down.
    files.setMissingFileHandler([&](const std::string& path) {
        asked.push_back(path);
        if (path != at("scenes/stage/floor.png")) return false;
        write("scenes/stage/floor.png", "floor");
        return true;
    });

    EXPECT_EQ(files.fullPathForFilename("welcome.mp3"), at("languages/fr/sounds/welcome.mp3"));
    // The language folder itself is tried first and lacks the file, so that path is asked for. The
    // next candidate, its sounds folder, has the file, and the search ends there.
    EXPECT_EQ(asked, std::vector<std::string>{at("languages/fr/welcome.mp3")});
    asked.clear();
    // Two language candidates are refused, then the handler writes the shared file during the
    // third request. The lookup succeeds at once, so the shared sounds folder is never asked
    // about.
    EXPECT_EQ(files.getStringFromFile("scenes/stage/floor.png"), "floor");
    EXPECT_EQ(asked, (std::vector<std::string>{at("languages/fr/scenes/stage/floor.png"),
                                               at("languages/fr/sounds/scenes/stage/floor.png"),
                                               at("scenes/stage/floor.png")}));
    asked.clear();
    EXPECT_EQ(files.fullPathForFilename("scenes/stage/floor.png"), at("scenes/stage/floor.png"));
    EXPECT_EQ(files.fullPathForFilename(at("nothing.png")), "");
    // The refused language paths are asked for again, so a refusal is not remembered; the shared
    // file now exists and needs no request. The absolute name is asked for once, as it stands,
    // without trying any folder.
    EXPECT_EQ(asked, (std::vector<std::string>{at("languages/fr/scenes/stage/floor.png"),
                                               at("languages/fr/sounds/scenes/stage/floor.png"),
                                               at("nothing.png")}));

    // A handler that answers true without bringing the file does not make it exist.
    files.setMissingFileHandler([](const std::string&) { return true; });
    EXPECT_EQ(files.fullPathForFilename("gone.png"), "");
    files.reset();
    write("late.png", "l");
    // After the reset an absolute name still resolves, without the root and search folder this
    // test had set.
    EXPECT_EQ(files.fullPathForFilename(at("late.png")), at("late.png"));
}

TEST_F(FilesTest, ReadsWholeFilesAndAnswersEmptyWhenMissing) {
    // The length is passed because the text holds a zero byte; without it the string would end
    // after the a. The reads below must return all four bytes, past the zero and including 0xff.
    const std::string binary("a\0b\xff", 4);
    write("sounds/blob.bin", binary);
    FileUtils& files = FileUtils::instance();
    files.setDefaultRoot(root_.string());
    files.addSearchPath("sounds");

    EXPECT_TRUE(files.isFileExist("blob.bin"));
    EXPECT_EQ(files.getStringFromFile("blob.bin"), binary);
    EXPECT_EQ(files.getDataFromFile("blob.bin"), (std::vector<std::uint8_t>{'a', 0, 'b', 0xff}));
    EXPECT_FALSE(files.isFileExist("none.bin"));
    EXPECT_EQ(files.getStringFromFile("none.bin"), "");
    EXPECT_TRUE(files.getDataFromFile("none.bin").empty());
}

// Sets or clears environment variables for the life of the object.
class ScopedEnv {
public:
    // No value unsets the variable, while an empty string sets it to empty, two cases the tests
    // tell apart. Only the name's pointer is kept, so the name must outlive the object, as a
    // literal does.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before the change, since setenv or unsetenv may invalidate what
        // getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // A variable that was not set before is removed again rather than left empty.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// TWIRLGALA_HOME is used as it is, while XDG_DATA_HOME gets twirlgala/ appended and HOME gets
// .local/share/twirlgala/. An empty variable counts as unset, and a relative XDG_DATA_HOME is
// passed over in favour of HOME.
TEST_F(FilesTest, WritableFolderFollowsTheEnvironment) {
    const std::string r = root_.string();
    const struct {
        std::optional<std::string> twirlgalaHome, xdgDataHome, home;
        std::string expected;
    } cases[] = {
        {r + "/own", r + "/xdg", r + "/home", r + "/own/"},
        {std::nullopt, r + "/xdg", r + "/home", r + "/xdg/twirlgala/"},
        {"", r + "/xdg/", r + "/home", r + "/xdg/twirlgala/"},
        {std::nullopt, std::nullopt, r + "/home", r + "/home/.local/share/twirlgala/"},
        {std::nullopt, "", r + "/home", r + "/home/.local/share/twirlgala/"},
        {std::nullopt, "relative/xdg", r + "/home", r + "/home/.local/share/twirlgala/"},
    };
    for (const auto& c : cases) {
        // These live for one pass of the loop, so every case starts from the environment the test
        // was run in.
        ScopedEnv a("TWIRLGALA_HOME", c.twirlgalaHome), b("XDG_DATA_HOME", c.xdgDataHome), d("HOME", c.home);
        // Drops any folder settled in the previous case, so that the getter consults the variables
        // just set.
        FileUtils::instance().reset();
        EXPECT_EQ(FileUtils::instance().getWritablePath(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected)) << c.expected; // created on first use
    }
}

TEST_F(FilesTest, SetWritablePathCreatesTheFolderAndEmptyGoesBackToTheEnvironment) {
    ScopedEnv home("TWIRLGALA_HOME", at("fromenv"));
    FileUtils& files = FileUtils::instance();
    // Neither a nor a/b exists yet, so the whole chain of folders has to be made.
    files.setWritablePath(at("a/b"));
    EXPECT_EQ(files.getWritablePath(), at("a/b") + "/");
    EXPECT_TRUE(fs::is_directory(at("a/b")));
    // A slash that is already there is not doubled.
    files.setWritablePath(at("c") + "/");
    EXPECT_EQ(files.getWritablePath(), at("c") + "/");
    files.setWritablePath("");
    EXPECT_EQ(files.getWritablePath(), at("fromenv") + "/");
}

// A relative --data-dir: a capture written there is read back by its full path, not looked for
// through the asset folders (where it would be the missing-picture checker).
TEST_F(FilesTest, ARelativeWritableFolderIsKeptAbsolute) {
    FileUtils& files = FileUtils::instance();
    files.setDefaultRoot(at("assets"));
    files.addSearchPath("misc");
    // The path from the working directory to the scratch folder: from /work it would be like
    // ../tmp/tg-files-abc123/data.
    const std::string relative = fs::relative(at("data")).string();
    files.setWritablePath(relative);
    const std::string writable = files.getWritablePath();
    EXPECT_EQ(writable, at("data") + "/");
    // An ofstream makes no folders, so this relies on setWritablePath having created data. The
    // temporary stream closes at the end of the statement, before the file is read back.
    std::ofstream(writable + "GalleryImageName.png") << "photo";
    EXPECT_EQ(files.getStringFromFile(writable + "GalleryImageName.png"), "photo");
    // The same relative path now arrives through the environment, and it must come out absolute as
    // well.
    ScopedEnv home("TWIRLGALA_HOME", relative);
    files.setWritablePath("");
    EXPECT_EQ(files.getWritablePath(), at("data") + "/");
}

TEST_F(FilesTest, ARelativeRootStillReadsTheFilesItFinds) {
    write("sounds/welcome.mp3", "spoken");
    FileUtils& files = FileUtils::instance();
    // The root is relative to the working directory, yet the resolved name must be absolute and
    // the file must still open.
    files.setDefaultRoot(fs::relative(root_).string());
    files.addSearchPath("sounds");
    const std::string full = files.fullPathForFilename("welcome.mp3");
    EXPECT_TRUE(fs::path(full).is_absolute()) << full;
    EXPECT_EQ(files.getStringFromFile("welcome.mp3"), "spoken");
}

} // namespace
} // namespace tg
