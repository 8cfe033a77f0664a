/*
 * Checks how an asset index is read and how a language folder is compared with it, using real
 * files in a scratch folder. Each test writes a small tree through the fixture, calls
 * AssetIndex::read or findLanguageGaps on its root, and compares the result with what was left out
 * on purpose.
 */
#include "engine/files/AssetIndex.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace tg {
namespace {

namespace fs = std::filesystem;

class AssetIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/tg-index-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
    }
    void TearDown() override { fs::remove_all(root_); }
    void write(const std::string& relative, const std::string& text = "x") {
        const fs::path path = root_ / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    fs::path root_;
};

TEST_F(AssetIndexTest, OnlyAFolderWhoseIndexBeginsWithTheMarkerIsTheGamesTree) {
    AssetIndex index;
    std::string why;
    // The folder is still empty, and the reason has to name the file that was looked for.
    EXPECT_FALSE(AssetIndex::read(root_.string(), index, why));
    EXPECT_NE(why.find("twirlgala-assets.txt"), std::string::npos) << why;
    // Writing the same name again replaces the file, so each read sees only the latest text.
    write("twirlgala-assets.txt", "something else\nwords a.png\n");
    EXPECT_FALSE(AssetIndex::read(root_.string(), index, why));
    write("twirlgala-assets.txt", "Twirl Gala asset tree\nwords a.png\nwords sounds/b.mp3\n");
    ASSERT_TRUE(AssetIndex::read(root_.string(), index, why)) << why;
    EXPECT_EQ(index.worded, (std::vector<std::string>{"a.png", "sounds/b.mp3"}));
}

// What a damaged language folder lacks, by kind; files the shared tree lacks too are not missed.
TEST_F(AssetIndexTest, ALanguageFolderIsShortOfTheWordedFilesItLacksByKind) {
    AssetIndex index;
    // The index is filled by hand, so no index file is needed. host/gate.png is listed but never
    // written to the shared tree, which is why it must not show up among the gaps.
    index.worded = {"title.png", "badge.png", "sounds/hi.mp3", "sounds/bye.mp3", "menu.csb", "host/gate.png"};
    for (const char* name : {"title.png", "badge.png", "sounds/hi.mp3", "sounds/bye.mp3", "menu.csb"})
        write(name);
    for (const char* name : {"title.png", "sounds/hi.mp3", "sounds/bye.mp3"})
        write(std::string("languages/fr/") + name);

    const LanguageGaps gaps = findLanguageGaps(root_.string(), "languages/fr/", index);
    EXPECT_FALSE(gaps.folderMissing);
    EXPECT_EQ(gaps.pictures, (std::vector<std::string>{"badge.png"}));
    EXPECT_TRUE(gaps.sounds.empty());
    EXPECT_EQ(gaps.others, (std::vector<std::string>{"menu.csb"}));

    EXPECT_TRUE(findLanguageGaps(root_.string(), "languages/de/", index).folderMissing);
    // This creates languages/ and then a plain file named it, so the path exists but is no folder.
    write("languages/it", "a file where the folder should be");
    EXPECT_TRUE(findLanguageGaps(root_.string(), "languages/it/", index).folderMissing);
}

} // namespace
} // namespace tg
