#pragma once
// The process's own memory figures from /proc/self/status.
#include <cstdio>
#include <cstring>

namespace bench {

// A field of /proc/self/status given in kB ("VmRSS", the resident memory;
// "VmHWM", its peak so far), in MB; 0 where there is none.
inline double StatusMb(const char* field) {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return 0;
  char line[256];
  long kb = 0;
  const size_t length = std::strlen(field);
  while (std::fgets(line, sizeof line, status))
    if (std::strncmp(line, field, length) == 0 && line[length] == ':' && std::sscanf(line + length + 1, "%ld", &kb) == 1)
      break;
  std::fclose(status);
  return static_cast<double>(kb) / 1024.0;
}

}  // namespace bench
