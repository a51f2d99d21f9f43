#pragma once
// The process's own folder in the temporary folder, where the readers that
// take a file find the fuzzer's bytes; made on first use, removed at exit.
#include <cstdint>
#include <filesystem>
#include <span>

namespace fuzz {

const std::filesystem::path& ScratchFolder();
// Writes bytes as the file at relative path in the scratch folder, making its folders.
void WriteScratchFile(const std::filesystem::path& relative, std::span<const uint8_t> bytes);

}  // namespace fuzz
