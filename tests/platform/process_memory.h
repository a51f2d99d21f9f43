#pragma once
// How much address space a step of a test takes, and a step run with little
// room left: for the readers' bounds on what a file makes them allocate.
#include <sys/resource.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace test_memory {

// A field of /proc/self/status (VmPeak, VmSize), in bytes.
inline size_t StatusBytes(const char* field) {
  const size_t length = std::strlen(field);
  size_t kib = 0;
  if (FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, status))
      if (std::strncmp(line, field, length) == 0 && line[length] == ':')
        kib = std::strtoull(line + length + 1, nullptr, 10);
    std::fclose(status);
  }
  return kib * 1024;
}

// How far the process's peak address space grew while step ran.
template <typename Step>
size_t PeakGrowth(Step step) {
  const size_t before = StatusBytes("VmPeak");
  step();
  return StatusBytes("VmPeak") - before;
}

// Leaves the process room bytes more address space than it has now.
inline void LimitAddressSpace(size_t room) {
  const rlimit limit{StatusBytes("VmSize") + room, RLIM_INFINITY};
  setrlimit(RLIMIT_AS, &limit);
}

// AddressSanitizer reserves address space of its own and ends the program
// when it finds none, so a limited address space cannot be tried under it.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif

}  // namespace test_memory
