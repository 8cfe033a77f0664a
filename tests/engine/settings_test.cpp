// The settings store: typed values with defaults, restarts, damaged files, a kill right after a
// write, and a writer thread racing the main loop's reads.
#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <future>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace tg;
namespace fs = std::filesystem;

namespace {

// Collects the lines logged while it lives.
class LogCapture {
public:
    LogCapture() {
        setLogSink([this](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Warning) lines.push_back(line);
        });
    }
    ~LogCapture() { setLogSink({}); }
    std::vector<std::string> lines;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// "k" + 12 (built by appending: GCC 12 warns wrongly about "literal" + std::string at -O3).
std::string numbered(const char* prefix, int n) {
    std::string key = prefix;
    key += std::to_string(n);
    return key;
}

class SettingsTest : public ::testing::Test {
protected:
    SettingsStore& store() { return h.settings(); }
    std::string file() const { return h.writablePath() + "settings.json"; }
    // A new process would see only what the file holds.
    void restart() {
        store().reset();
        store().open(file());
    }

    Harness h;
};

TEST_F(SettingsTest, ValuesKeepTheirTypeAndOtherTypesReadTheDefault) {
    SettingsStore& s = store();
    EXPECT_EQ(s.filePath(), file());
    // Nothing stored yet: every getter answers its default.
    EXPECT_TRUE(s.getBool("touchState", true));
    EXPECT_FALSE(s.getBool("touchState"));
    EXPECT_EQ(s.getInt("adData", 7), 7);
    EXPECT_EQ(s.getFloat("scale", 0.5f), 0.5f);
    EXPECT_EQ(s.getString("rulesMetaResponce", "NULL"), "NULL");
    EXPECT_FALSE(s.hasKey("touchState"));

    s.setBool("b", false);
    s.setInt("i", 0);
    s.setFloat("f", 1.0f);
    s.setString("t", "");
    // Each row: the key, then what each getter answers with the defaults true / 9 / 9.5 / "d".
    const struct {
        const char* key;
        bool b;
        int i;
        float f;
        const char* t;
    } cases[] = {
        {"b", false, 9, 9.5f, "d"},
        {"i", true, 0, 9.5f, "d"},
        {"f", true, 9, 1.0f, "d"},
        {"t", true, 9, 9.5f, ""},
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.key) + (pass ? " after a restart" : ""));
            EXPECT_TRUE(s.hasKey(c.key));
            EXPECT_EQ(s.getBool(c.key, true), c.b);
            EXPECT_EQ(s.getInt(c.key, 9), c.i);
            EXPECT_EQ(s.getFloat(c.key, 9.5f), c.f);
            EXPECT_EQ(s.getString(c.key, "d"), c.t);
        }
        restart();
    }

    // A key can change type; removing it brings the default back, also after a restart.
    s.setInt("b", 3);
    EXPECT_EQ(s.getBool("b", true), true);
    EXPECT_EQ(s.getInt("b"), 3);
    s.removeKey("b");
    restart();
    EXPECT_FALSE(s.hasKey("b"));
    EXPECT_EQ(s.getInt("b", 4), 4);
    EXPECT_EQ(s.keys(), (std::vector<std::string>{"f", "i", "t"}));
}

TEST_F(SettingsTest, ExactValuesSurviveARestart) {
    SettingsStore& s = store();
    const std::string text = "caf\xc3\xa9 \"quoted\" \\ back\nslash \xf0\x9f\x8e\x80";
    const float floats[] = {0.1f, -2.5f, 1e-30f, std::numeric_limits<float>::max(), 3.0f};
    s.setInt("min", std::numeric_limits<int>::min());
    s.setInt("max", std::numeric_limits<int>::max());
    s.setString("text", text);
    for (int i = 0; i < 5; ++i)
        s.setFloat(numbered("f", i), floats[i]);
    s.setBool("touchState", true);
    restart();
    EXPECT_EQ(s.getInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(s.getInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(s.getString("text"), text);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(s.getFloat(numbered("f", i)), floats[i]) << i;
    EXPECT_TRUE(s.getBool("touchState"));
    // Floats are written short and stay floats even when whole.
    const std::string onDisk = readFile(file());
    EXPECT_NE(onDisk.find("\"f0\": 0.1,"), std::string::npos) << onDisk;
    EXPECT_NE(onDisk.find("\"f4\": 3.0"), std::string::npos) << onDisk;
    EXPECT_EQ(s.valueAsJson("f4"), "3.0");
    EXPECT_EQ(s.valueAsJson("touchState"), "true");
    EXPECT_EQ(s.valueAsJson("none"), "");
}

TEST_F(SettingsTest, ReadsAFileWrittenByHand) {
    writeFile(file(), R"({"version": 1, "values": {"soundState": true, "adData": 90, "ratio": 0.25,
                         "rulesMetaResponce": "NULL", "big": -7}})");
    restart();
    SettingsStore& s = store();
    EXPECT_TRUE(s.getBool("soundState"));
    EXPECT_EQ(s.getInt("adData"), 90);
    EXPECT_EQ(s.getFloat("ratio"), 0.25f);
    EXPECT_EQ(s.getString("rulesMetaResponce"), "NULL");
    EXPECT_EQ(s.getInt("big"), -7);
}

TEST_F(SettingsTest, ADamagedOrUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"cut short", R"({"version": 1, "values": {"touchState": tr)"},
        {"empty", ""},
        {"binary", std::string("\x00\xff\x13garbage", 10)},
        {"not an object", "[true, 1]"},
        {"no values", R"({"version": 1})"},
        {"unknown version", R"({"version": 2, "values": {}})"},
        {"null value", R"({"version": 1, "values": {"a": true, "b": null}})"},
        {"array value", R"({"version": 1, "values": {"a": [1]}})"},
        {"int too large", R"({"version": 1, "values": {"a": 4294967296}})"},
        {"float too large", R"({"version": 1, "values": {"a": 1e300}})"},
        {"a folder", ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++n;
        fs::remove(file());
        if (std::string(c.what) == "a folder")
            fs::create_directory(file());
        else
            writeFile(file(), c.content);
        LogCapture log;
        restart();
        ASSERT_EQ(log.lines.size(), 1u);
        const std::string aside = file() + ".damaged-" + std::to_string(n);
        EXPECT_NE(log.lines[0].find(file()), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(aside), std::string::npos) << log.lines[0];
        EXPECT_TRUE(store().keys().empty());
        EXPECT_FALSE(store().getBool("a"));
        if (std::string(c.what) == "a folder")
            EXPECT_TRUE(fs::is_directory(aside));
        else
            EXPECT_EQ(readFile(aside), c.content);
        // The store works again at once.
        store().setBool("touchState", true);
        restart();
        EXPECT_TRUE(store().getBool("touchState"));
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

// The store's open, bounded: a FIFO named settings.json would otherwise block it for good.
// Answers whether it returned within seconds; if not, unblocks it by opening the FIFO's other end.
bool opensWithoutWaiting(SettingsStore& store, const std::string& file) {
    auto opening = std::async(std::launch::async, [&] { store.open(file); });
    if (opening.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
    const int writer = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    opening.wait();
    return false;
}

TEST_F(SettingsTest, ASpecialFileIsNeverOpenedAndIsKeptAsideLikeADamagedOne) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"a FIFO", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }},
        {"a link to a device", [](const std::string& f) { fs::create_symlink("/dev/zero", f); }},
        {"a link to nowhere", [](const std::string& f) { fs::create_symlink(f + ".gone", f); }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++n;
        fs::remove(file());
        c.make(file());
        LogCapture log;
        store().reset();
        ASSERT_TRUE(opensWithoutWaiting(store(), file())) << "the open waited on the special file";
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("not a regular file"), std::string::npos) << log.lines[0];
        const std::string aside = file() + ".damaged-" + std::to_string(n);
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside))) << aside;
        store().setBool("touchState", true);
        restart();
        EXPECT_TRUE(store().getBool("touchState"));
    }

    // When it cannot be kept aside (every name taken), it is left alone and the store runs from
    // memory, saying so.
    for (int i = 1; i <= n; ++i)
        fs::remove(file() + ".damaged-" + std::to_string(i));
    fs::remove(file());
    ASSERT_EQ(::mkfifo(file().c_str(), 0644), 0);
    for (int i = 1; i < 10000; ++i)
        writeFile(file() + ".damaged-" + std::to_string(i), "");
    LogCapture log;
    store().reset();
    ASSERT_TRUE(opensWithoutWaiting(store(), file()));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("in memory only"), std::string::npos) << log.lines[0];
    store().setInt("x", 3);
    EXPECT_EQ(store().getInt("x"), 3);
    EXPECT_TRUE(fs::is_fifo(file()));
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(SettingsTest, AWriteFollowsNoPlantedLinkAndKeepsTheFilesPermissions) {
    // Links and files planted where a write might put its temporary file.
    const std::string victim = h.writablePath() + "victim.txt";
    writeFile(victim, "precious");
    fs::create_symlink(victim, file() + ".tmp");
    fs::create_symlink(victim, file() + ".tmp-aaaaaa.txt");
    store().setInt("adData", 5);
    EXPECT_EQ(readFile(victim), "precious");
    EXPECT_TRUE(fs::is_symlink(file() + ".tmp"));
    EXPECT_FALSE(fs::is_symlink(file()));
    restart();
    EXPECT_EQ(store().getInt("adData"), 5);

    // A file the player made private stays private.
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
    store().setInt("adData", 6);
    EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // Temporary files a kill left behind are cleared on the next open; nothing else is.
    writeFile(file() + ".tmp-Xy12Zw", "half a write");
    restart();
    EXPECT_FALSE(fs::exists(file() + ".tmp-Xy12Zw"));
    EXPECT_TRUE(fs::is_symlink(file() + ".tmp"));
    EXPECT_EQ(readFile(victim), "precious");
    EXPECT_EQ(store().getInt("adData"), 6);
}

// The store's temporary files are "settings.json.tmp-" and six letters or digits; the player's
// own files beside them may begin the same way.
TEST_F(SettingsTest, TheCleanUpAtStartRemovesOnlyTheStoresOwnTemporaryFiles) {
    const struct {
        const char* name;
        bool removed;
    } cases[] = {
        {"settings.json.tmp-Xy12Zw", true},
        {"settings.json.tmp-000000", true},
        {"settings.json.tmp-notes.txt", false},
        {"settings.json.tmp-ab.txt", false}, // six characters, but not the store's
        {"settings.json.tmp-Xy 2Zw", false},
        {"settings.json.tmp-Xy12Z", false},
        {"settings.json.tmp-Xy12Zw7", false},
        {"settings.json.tmp-Xy12Zw.bak", false},
        {"settings.json.tmpXy12Zw", false},
        {"settings.json.damaged-1", false},
        {"other.json.tmp-Xy12Zw", false},
    };
    for (const auto& c : cases)
        writeFile(h.writablePath() + c.name, "the player's");
    restart();
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(h.writablePath() + c.name), !c.removed) << c.name;
}

TEST_F(SettingsTest, ValuesAndFilesBeyondTheBoundsAreRefused) {
    const std::string big(SettingsStore::kMaxTextBytes + 1, 'x');
    const std::string largest(SettingsStore::kMaxTextBytes, 'x');
    // On loading: kept aside like any damaged file.
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"a long text", R"({"version": 1, "values": {"a": ")" + big + R"("}})"},
        {"a long key", R"({"version": 1, "values": {")" + big + R"(": 1}})"},
        {"a large file",
         R"({"version": 1, "values": {"a": 1}})" + std::string(SettingsStore::kMaxFileBytes, ' ')},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++n;
        writeFile(file(), c.content);
        LogCapture log;
        restart();
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(store().keys().empty());
        EXPECT_EQ(readFile(file() + ".damaged-" + std::to_string(n)), c.content);
    }
    fs::remove(file());
    restart();

    // On writing: refused with a line, the old value kept.
    LogCapture log;
    store().setString("a", "small");
    store().setString("a", big);
    store().setInt(big, 1);
    EXPECT_EQ(store().getString("a"), "small");
    EXPECT_EQ(store().keys().size(), 1u);
    EXPECT_EQ(log.lines.size(), 2u);
    // Texts at the bound are taken until the file would outgrow its own bound.
    int stored = 0;
    for (int i = 0; i < 20; ++i) {
        store().setString(numbered("t", i), largest);
        if (store().hasKey(numbered("t", i))) ++stored;
    }
    EXPECT_EQ(stored, static_cast<int>(SettingsStore::kMaxFileBytes / (SettingsStore::kMaxTextBytes + 16)));
    EXPECT_LE(fs::file_size(file()), SettingsStore::kMaxFileBytes);
    log.lines.clear();
    restart();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(store().keys().size(), static_cast<std::size_t>(stored) + 1);
}

// Each bad byte becomes the three bytes of U+FFFD: a text under the bound may grow past it. Were
// it taken, the next start would find a text beyond the bound and keep the whole file aside.
TEST_F(SettingsTest, BadUtf8IsRepairedBeforeTheBoundIsApplied) {
    constexpr std::size_t kFitsRepaired = SettingsStore::kMaxTextBytes / 3;
    const std::string grows(kFitsRepaired + 1, '\xff'), fits(kFitsRepaired, '\xff');
    ASSERT_LE(grows.size(), SettingsStore::kMaxTextBytes);
    store().setInt("adData", 90);
    LogCapture log;
    store().setString("grows", grows);
    store().setString(grows, "a key that grows");
    store().setString("fits", fits);
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_FALSE(store().hasKey("grows"));
    EXPECT_EQ(store().keys().size(), 2u);

    log.lines.clear();
    restart();
    EXPECT_TRUE(log.lines.empty()) << log.lines[0];
    EXPECT_EQ(store().getInt("adData"), 90);
    EXPECT_EQ(store().getString("fits").size(), 3 * kFitsRepaired);
}

TEST_F(SettingsTest, RefusesValuesThatCannotBeWrittenAndLogsAFailingDiskOnce) {
    SettingsStore& s = store();
    LogCapture log;
    s.setFloat("f", 2);
    s.setFloat("f", std::numeric_limits<float>::infinity());
    s.setFloat("f", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(s.getFloat("f"), 2);
    EXPECT_EQ(log.lines.size(), 2u);
    // Bad UTF-8 is repaired on the way in, so memory and file agree.
    s.setString("bad", "a\xff"
                       "b");
    EXPECT_EQ(s.getString("bad"), "a\xef\xbf\xbd"
                                  "b");
    restart();
    EXPECT_EQ(s.getString("bad"), "a\xef\xbf\xbd"
                                  "b");

    // A folder that has gone: values stay in memory, one line until a write succeeds again.
    log.lines.clear();
    const std::string gone = h.writablePath() + "gone/";
    s.open(gone + "settings.json");
    fs::remove_all(gone);
    s.setInt("x", 1);
    s.setInt("x", 2);
    EXPECT_EQ(s.getInt("x"), 2);
    EXPECT_EQ(log.lines.size(), 1u);
    fs::create_directory(gone);
    s.setInt("x", 2); // unchanged, but the file never got it
    s.open(gone + "settings.json");
    EXPECT_EQ(s.getInt("x"), 2);
    EXPECT_EQ(log.lines.size(), 1u);
}

// The kill may land anywhere, between the two keys' writes too: what must hold is that every write
// the child saw return is in the file, and nothing newer than what it had begun.
TEST_F(SettingsTest, AWriteThatHasReturnedSurvivesAKill) {
    // A report per returned write: its number, and which key (0: "counter", 1: "text").
    struct Report {
        int value, key;
    };
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        for (int i = 1; i < 100000; ++i) {
            store().setInt("counter", i);
            Report done{i, 0};
            if (::write(pipeFds[1], &done, sizeof done) != sizeof done) break;
            // The number, then a tail of varying length, so the file's size changes from write to write.
            store().setString("text",
                              std::to_string(i) + std::string(static_cast<std::size_t>(i % 300), 'x'));
            done.key = 1;
            if (::write(pipeFds[1], &done, sizeof done) != sizeof done) break;
        }
        _exit(0);
    }
    close(pipeFds[1]);
    int returned[2] = {0, 0}; // the last returned write of each key
    Report report{};
    for (int i = 0; i < 80; ++i) {
        ASSERT_EQ(read(pipeFds[0], &report, sizeof report), (ssize_t)sizeof report);
        returned[report.key] = report.value;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // Reports written before the kill are still in the pipe.
    while (read(pipeFds[0], &report, sizeof report) == (ssize_t)sizeof report)
        returned[report.key] = report.value;
    close(pipeFds[0]);

    LogCapture log;
    restart();
    EXPECT_TRUE(log.lines.empty()) << log.lines[0];
    const int counter = store().getInt("counter");
    const std::string text = store().getString("text");
    const int textNumber = std::atoi(text.c_str());
    EXPECT_GE(counter, returned[0]);
    EXPECT_GE(textNumber, returned[1]);
    // At most the write under way when the kill came, which follows the last one reported.
    EXPECT_LE(counter, returned[0] + 1);
    EXPECT_TRUE(textNumber == counter || textNumber == counter - 1) << counter << ", " << text;
    EXPECT_EQ(text,
              std::to_string(textNumber) + std::string(static_cast<std::size_t>(textNumber % 300), 'x'));
}

TEST_F(SettingsTest, AWriterThreadAndTheMainLoopShareTheStore) {
    constexpr int kKeys = 1000;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < kKeys; ++i)
            store().setInt(numbered("k", i), i);
        done = true;
    });
    // Keys appear in the order they were written, each with its value, never half-made.
    int seen = 0;
    while (seen < kKeys) {
        const bool finished = done;
        // Looked at before its predecessor: if it is there, the predecessor must be too.
        const bool nextThere = seen + 1 < kKeys && store().hasKey(numbered("k", seen + 1));
        const int value = store().getInt(numbered("k", seen), -1);
        if (value == seen) {
            ++seen;
            continue;
        }
        ASSERT_EQ(value, -1) << seen;
        ASSERT_FALSE(nextThere) << seen;
        ASSERT_FALSE(finished) << seen;
        store().getBool("touchState", true);
    }
    writer.join();
    restart();
    EXPECT_EQ(store().keys().size(), static_cast<std::size_t>(kKeys));
    EXPECT_EQ(store().getInt("k999"), 999);
}

TEST(HarnessFolders, EachHarnessHasItsOwnFreshWritableFolderRemovedAfterwards) {
    std::string first;
    {
        Harness h;
        first = h.writablePath();
        EXPECT_TRUE(fs::is_directory(first));
        EXPECT_EQ(std::string(std::getenv("TWIRLGALA_HOME")) + (first.back() == '/' ? "" : "/"), first);
        h.settings().setBool("touchState", false);
        EXPECT_TRUE(fs::exists(first + "settings.json"));
    }
    EXPECT_FALSE(fs::exists(first));
    Harness h;
    EXPECT_NE(h.writablePath(), first);
    EXPECT_TRUE(h.settings().keys().empty());
    EXPECT_TRUE(h.settings().getBool("touchState", true));
}

} // namespace
