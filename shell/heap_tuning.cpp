#include "heap_tuning.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library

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
  // One heap for every thread: the start-up's pictures are decoded on threads
  // of their own, and a heap of theirs would keep its largest size, untrimmed,
  // for nothing once they are done.
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace shell
