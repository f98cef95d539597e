// One copy of the game per data folder: the lock on the folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "save/FolderLock.h"
#include "support/Fixture.h"

namespace {

class FolderLockTest : public testing_support::EngineTest {};

TEST_F(FolderLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    // Both holders live in one process, so the lock has to tell apart two objects and not just two
    // processes.
    engine::FolderLock first, second;
    std::string error;
    ASSERT_TRUE(first.Lock(dataDir.string(), error)) << error;
    EXPECT_FALSE(second.Lock(dataDir.string(), error));
    EXPECT_NE(error.find("in use by another copy of the game"), std::string::npos) << error;
    EXPECT_TRUE(first.locked());

    first.Release();
    EXPECT_TRUE(second.Lock(dataDir.string(), error)) << error;
}

TEST_F(FolderLockTest, AnotherProcessIsRefusedWhileTheLockIsHeld) {
    engine::FolderLock held;
    std::string error;
    ASSERT_TRUE(held.Lock(dataDir.string(), error)) << error;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, so it runs neither the test's teardown nor the destructor of
    // the lock object it inherited. Its exit code carries the answer: 3 for refused, 0 for a lock
    // it should not have got.
    if (child == 0) {
        engine::FolderLock other;
        std::string why;
        ::_exit(other.Lock(dataDir.string(), why) ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WIFEXITED comes first because the exit code has a meaning only after a normal exit; a child
    // killed by a signal fails the test.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);
}

TEST_F(FolderLockTest, AFolderThatIsNotThereIsAnError) {
    engine::FolderLock lock;
    std::string error;
    // Lock does not create a missing folder; it reports the failure through the error text and
    // holds nothing afterwards.
    EXPECT_FALSE(lock.Lock((dataDir / "missing").string(), error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
    EXPECT_FALSE(lock.locked());
}

}  // namespace
