#pragma once
// The single-instance guard: a lock named by the program, held for the whole
// run. It is an advisory lock on a file in the user's runtime folder
// ($XDG_RUNTIME_DIR, else the temporary folder), which the system drops when
// the process ends in any way, a crash included, so a stale file never
// blocks the next start.
#include <string>

namespace platform {

class InstanceGuard {
 public:
  // Tries to take the lock called name.
  explicit InstanceGuard(const std::string& name);
  ~InstanceGuard();
  InstanceGuard(const InstanceGuard&) = delete;
  InstanceGuard& operator=(const InstanceGuard&) = delete;

  // True when another process (or another guard of this one) holds the lock.
  // A lock file that cannot be made at all is no sign of another instance:
  // the program then runs unguarded, as it would if the lock could not be named.
  bool AnotherInstanceRuns() const { return busy_; }

  // The lock file of name.
  static std::string LockPath(const std::string& name);

 private:
  int fd_ = -1;
  bool busy_ = false;
};

}  // namespace platform
