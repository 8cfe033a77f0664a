// The settings store written by a child process that is killed at random moments, again and
// again on one file: whatever file each kill leaves behind loads without a fault, and every write
// the child saw return before the kill is in it. The child reports each returned write through a
// pipe; the pipe keeps what was written into it when the child dies.
//
// 50 kills by default; TG_SETTINGS_KILLS=500 for the long run (docs/reliability.md), and
// TG_SETTINGS_KILL_SEED to replay a failing run's seed.
#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace tg;
namespace fs = std::filesystem;

namespace {

int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// The child's keys, one of each type the store keeps. Each key's counter only grows, across
// every kill, so the value left in the file says which write it came from.
enum class Type { Int, Float, Text, Bool };
struct Key {
    const char* name;
    Type type;
};
constexpr std::array<Key, 6> kKeys = {{{"a", Type::Int},
                                       {"b", Type::Int},
                                       {"volume", Type::Float},
                                       {"note", Type::Text},
                                       {"c", Type::Int},
                                       {"flag", Type::Bool}}};
// The bool cannot count, so its counter lives in an int key beside it, written just after it.
constexpr const char* kFlagCount = "flagCount";

// Text whose length varies with the counter, so a torn file could not pass as a whole one.
std::string noteFor(int counter) {
    std::string note = "note " + std::to_string(counter) + " ";
    note.append(static_cast<std::size_t>(counter % 97), static_cast<char>('a' + counter % 26));
    return note;
}

// The counter the store holds for key; 0 when absent. -1 when the value is not one the child
// could have written.
int counterOf(const SettingsStore& store, const Key& key) {
    switch (key.type) {
    case Type::Int:
        return store.getInt(key.name, 0);
    case Type::Float: {
        const float v = store.getFloat(key.name, 0);
        return v == static_cast<float>(static_cast<int>(v * 2)) / 2 ? static_cast<int>(v * 2) : -1;
    }
    case Type::Text: {
        const std::string note = store.getString(key.name, "");
        if (note.empty()) return 0;
        const int counter = std::atoi(note.c_str() + 5);
        return note == noteFor(counter) ? counter : -1;
    }
    case Type::Bool: {
        const int counter = store.getInt(kFlagCount, 0);
        return store.getBool(key.name, false) == (counter % 2 == 1) ? counter : -1;
    }
    }
    return -1;
}

struct Report {
    int key;
    int counter;
};

// The child: opens the file, goes on from each key's counter and reports every write that has
// returned. Never returns; it is killed (or gives up after many writes).
[[noreturn]] void writeUntilKilled(const std::string& file, int reportFd) {
    SettingsStore& store = SettingsStore::instance();
    store.reset();
    store.open(file);
    for (int n = 0; n < 100000; ++n) {
        const int k = n % static_cast<int>(kKeys.size());
        const Key& key = kKeys[static_cast<std::size_t>(k)];
        // The bool's count goes on from its own key: a file cut between the flag and its count reads
        // as no counter at all, and starting again from 0 would go backwards.
        const int counter =
            (key.type == Type::Bool ? store.getInt(kFlagCount, 0) : counterOf(store, key)) + 1;
        switch (key.type) {
        case Type::Int:
            store.setInt(key.name, counter);
            break;
        case Type::Float:
            store.setFloat(key.name, static_cast<float>(counter) / 2);
            break;
        case Type::Text:
            store.setString(key.name, noteFor(counter));
            break;
        case Type::Bool:
            // Until the count follows, the pair reads as a value the child never wrote; the
            // check below allows that only for the write the kill cut short.
            store.setBool(key.name, counter % 2 == 1);
            store.setInt(kFlagCount, counter);
            break;
        }
        const Report report{k, counter};
        if (::write(reportFd, &report, sizeof report) != static_cast<ssize_t>(sizeof report)) break;
    }
    _exit(0);
}

TEST(SettingsUnderKill, EveryFileLeftBehindLoadsAndHoldsEveryReturnedWrite) {
    const int kills = fromEnvironment("TG_SETTINGS_KILLS", 50);
    const unsigned seed = static_cast<unsigned>(fromEnvironment("TG_SETTINGS_KILL_SEED", 20240611));
    std::mt19937 random(seed);
    Harness h;
    const std::string file = h.writablePath() + "settings.json";
    std::vector<std::string> faults;
    setLogSink([&](LogLevel level, const std::string& line) {
        if (level >= LogLevel::Warning) faults.push_back(line);
    });

    std::array<int, kKeys.size()> returned{}; // the last counter reported per key
    int reports = 0, cutBool = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round + 1) + " of " + std::to_string(kills) + ", seed " +
                     std::to_string(seed));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writeUntilKilled(file, fds[1]);
        }
        close(fds[1]);
        // Kill at a random moment: after a random number of returned writes (none: perhaps
        // before the child has even opened the file), then a random part of a write's time.
        const int waitFor = std::uniform_int_distribution<int>(0, 12)(random);
        Report report{};
        for (int i = 0; i < waitFor && read(fds[0], &report, sizeof report) == sizeof report; ++i) {
            returned[static_cast<std::size_t>(report.key)] = report.counter;
            ++reports;
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 1500)(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the child ran out of writes before the kill";
        // What the child reported before it died is still in the pipe.
        while (read(fds[0], &report, sizeof report) == sizeof report) {
            returned[static_cast<std::size_t>(report.key)] = report.counter;
            ++reports;
        }
        close(fds[0]);

        faults.clear();
        h.settings().reset();
        h.settings().open(file);
        ASSERT_TRUE(faults.empty()) << faults.front();
        for (std::size_t k = 0; k < kKeys.size(); ++k) {
            int counter = counterOf(h.settings(), kKeys[k]);
            // A kill between the flag and its count leaves the new flag beside the old count.
            if (kKeys[k].type == Type::Bool && counter == -1) {
                counter = h.settings().getInt(kFlagCount, 0);
                ++cutBool;
            }
            ASSERT_GE(counter, returned[k]) << "key " << kKeys[k].name << " lost a returned write";
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(h.writablePath()))
            ASSERT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
    }
    setLogSink({});
    std::printf("%d kills, %d returned writes checked, %d kills between a flag and its count (seed %u)\n",
                kills, reports, cutBool, seed);
    EXPECT_GT(reports, kills) << "the kills came too early to prove anything";
}

} // namespace
