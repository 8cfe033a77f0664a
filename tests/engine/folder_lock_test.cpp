/*
 * Checks the three outcomes of FolderLock::take: the lock is held, another holder has it, or the
 * lock file can't be opened. A lock lasts as long as its object, so the tests control release by
 * scope, and in one case by killing a forked child that holds it.
 */
#include "engine/files/FolderLock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace tg {
namespace {

class FolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/tg-lock-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        folder_ = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string folder_;
};

// Another open of the lock file conflicts with the first even in one process (a lock belongs to
// its open file), which is what a second copy of the game meets.
TEST_F(FolderLockTest, OneHolderAtATimeAndTheLockIsFreeOnceLetGo) {
    std::string why;
    {
        FolderLock first = FolderLock::take(folder_, why);
        ASSERT_TRUE(first) << why;
        FolderLock second = FolderLock::take(folder_, why);
        EXPECT_FALSE(second);
        EXPECT_TRUE(second.heldElsewhere());
        EXPECT_NE(why.find(folder_), std::string::npos) << why;

        // Another folder is another game's.
        char other[] = "/tmp/tg-lock-other-XXXXXX";
        ASSERT_NE(mkdtemp(other), nullptr);
        // The temporary lock is let go at the end of this statement, before its folder is removed.
        EXPECT_TRUE(FolderLock::take(other, why)) << why;
        std::filesystem::remove_all(other);
    }
    // Both locks went out of scope with the block above, so the folder can be taken again.
    EXPECT_TRUE(FolderLock::take(folder_, why)) << why;
}

TEST_F(FolderLockTest, AKilledHoldersLockIsGoneAtOnce) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child must never return into the test runner, so it waits to be killed, and _exit would
    // end it without running destructors.
    if (child == 0) {
        std::string why;
        FolderLock lock = FolderLock::take(folder_, why);
        const char c = lock ? 'y' : 'n';
        (void)!write(ready[1], &c, 1);
        pause();
        _exit(0);
    }
    // With the parent's write end closed, a child that dies early makes the read return 0 instead
    // of blocking forever.
    close(ready[1]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    ASSERT_EQ(c, 'y');
    std::string why;
    EXPECT_TRUE(FolderLock::take(folder_, why).heldElsewhere());
    kill(child, SIGKILL);
    int status = 0;
    // kill only sends the signal; waiting ensures the child has ended and its files are closed
    // before the lock is tried.
    waitpid(child, &status, 0);
    EXPECT_TRUE(FolderLock::take(folder_, why)) << why;
}

TEST_F(FolderLockTest, AFolderThatCannotHoldTheLockFileSaysWhyAndIsNotHeldElsewhere) {
    std::string why;
    FolderLock lock = FolderLock::take(folder_ + "/missing/deeper", why);
    EXPECT_FALSE(lock);
    EXPECT_FALSE(lock.heldElsewhere());
    EXPECT_NE(why.find("cannot open"), std::string::npos) << why;
}

} // namespace
} // namespace tg
