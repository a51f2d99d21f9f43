#include "heap_tuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace shell {

void KeepFreedHeap() {
#if defined(__GLIBC__)
  // Trim the heap only past 256 MB free, and take blocks up to the largest
  // size the allocator allows (32 MB) from the heap rather than from mappings
  // of their own that are unmapped at every free.
  mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
}

}  // namespace shell
