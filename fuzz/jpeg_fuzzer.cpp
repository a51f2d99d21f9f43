/*
 * Decodes one libFuzzer input as a JPEG picture and returns the shared check's answer on it.
 */
#include "fuzz/checks.h"
#include "platform/image/decoders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::Check(platform::image::DecodeJpeg({data, size}, nullptr));
}
