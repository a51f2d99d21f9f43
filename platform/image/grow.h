#pragma once
// Growing a decoder's buffers without letting a failed allocation escape:
// the decoders run inside libpng's and libjpeg's jump buffers, which an
// exception must not cross.
#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

namespace platform::image {

// Makes items size long, reserving room twice as large as before (at most
// most) when it must grow, so a picture grown row by row is copied only a
// few times; false, with items unchanged, when there is no memory for it.
template <typename T>
bool GrowTo(std::vector<T>& items, size_t size, size_t most) noexcept {
  try {
    if (size > items.capacity()) items.reserve(std::min(most, std::max(size, 2 * items.capacity())));
    items.resize(size);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace platform::image
