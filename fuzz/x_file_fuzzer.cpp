/*
 * Decodes one libFuzzer input as an X-file mesh and returns the shared check's answer on it.
 */
#include "fuzz/checks.h"
#include "platform/model/x_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::Check(platform::model::DecodeXFile({data, size}, nullptr));
}
