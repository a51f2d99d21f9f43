#pragma once
// Every reader of outside input, each as one function that takes any bytes:
// the libFuzzer targets call them, and the normal test run feeds them every
// seed and every kept finding. A reader's answer is checked as it is made
// (refused, or a value that holds together); anything else stops the process
// with a message on stderr.
#include <cstdint>
#include <span>
#include <string_view>

namespace fuzz {

using Bytes = std::span<const uint8_t>;

struct Reader {
  // The folder name of its seeds (tests/fuzz_seeds/<name>) and kept findings
  // (tests/fixtures/fuzz_regressions/<name>), and of its target <name>_fuzzer.
  const char* name;
  void (*feed)(Bytes bytes);
};

// The pictures and models.
void FeedBmp(Bytes bytes);
void FeedPng(Bytes bytes);
void FeedJpeg(Bytes bytes);
void FeedXFile(Bytes bytes);
// A save slot's file loaded into a game under way, which then plays on.
void FeedSave(Bytes bytes);
void FeedSaveV1(Bytes bytes);
// The scenario text, its ship list and its ship data, cut at the first two
// NUL bytes of the input.
void FeedScenario(Bytes bytes);
void FeedMidi(Bytes bytes);
// A film opened and decoded to its end (or a bounded number of pictures).
void FeedMovie(Bytes bytes);

std::span<const Reader> Readers();
// The reader of that name, or nullptr.
const Reader* FindReader(std::string_view name);

// Stops the process with what failed when the condition does not hold.
void Require(bool condition, const char* what);

}  // namespace fuzz
