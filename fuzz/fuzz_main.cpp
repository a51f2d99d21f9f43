// The libFuzzer entry of one reader, named by KAELMOOR_FUZZ_READER.
#include <cstddef>
#include <cstdint>

#include "fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::Reader* reader = fuzz::FindReader(KAELMOOR_FUZZ_READER);
  fuzz::Require(reader != nullptr, "the reader is known");
  reader->feed({data, size});
  return 0;
}
