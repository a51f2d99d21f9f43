#include "platform/instance/instance_guard.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace {

// A guard name of this test process; its lock file is removed when the test
// ends, however it ends (the guard itself leaves the file for the next run).
class InstanceGuardTest : public testing::Test {
 protected:
  void TearDown() override { std::remove(platform::InstanceGuard::LockPath(GuardName()).c_str()); }
  static std::string GuardName() { return "instance_guard_test_" + std::to_string(getpid()); }
};

TEST_F(InstanceGuardTest, ASecondGuardFindsTheFirstUntilItIsGone) {
  auto first = std::make_unique<platform::InstanceGuard>(GuardName());
  EXPECT_FALSE(first->AnotherInstanceRuns());
  EXPECT_TRUE(platform::InstanceGuard(GuardName()).AnotherInstanceRuns());
  first.reset();
  EXPECT_FALSE(platform::InstanceGuard(GuardName()).AnotherInstanceRuns());
}

// A child process takes the guard, then either lives on or crashes.
pid_t ChildHoldingGuard(const std::string& name, int readyPipe[2], bool crash) {
  pid_t child = fork();
  if (child == 0) {
    platform::InstanceGuard guard(name);
    char ready = guard.AnotherInstanceRuns() ? 'n' : 'y';
    if (write(readyPipe[1], &ready, 1) != 1) _exit(2);
    if (crash) std::raise(SIGKILL);
    pause();
    _exit(0);
  }
  char ready = 0;
  EXPECT_EQ(read(readyPipe[0], &ready, 1), 1);
  EXPECT_EQ(ready, 'y');
  return child;
}

TEST_F(InstanceGuardTest, ARunningProcessBlocksAndACrashedOneDoesNot) {
  int readyPipe[2];
  ASSERT_EQ(pipe(readyPipe), 0);
  std::string name = GuardName();
  pid_t living = ChildHoldingGuard(name, readyPipe, false);
  EXPECT_TRUE(platform::InstanceGuard(name).AnotherInstanceRuns());
  kill(living, SIGKILL);
  waitpid(living, nullptr, 0);

  pid_t crashed = ChildHoldingGuard(name, readyPipe, true);
  waitpid(crashed, nullptr, 0);
  // The lock file is still there, but nobody holds it.
  EXPECT_FALSE(platform::InstanceGuard(name).AnotherInstanceRuns());
  close(readyPipe[0]);
  close(readyPipe[1]);
}

}  // namespace
