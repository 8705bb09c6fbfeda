#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Lanternfold::Hardware {

// The figures of a Linux "/proc/meminfo" text ("MemTotal:  16318480 kB" lines). The text comes
// from outside: a line that does not read leaves its figure 0, and nothing throws.
struct MemInfoText {
  static constexpr const char* DefaultPath = "/proc/meminfo";
  // Larger files are read only this far.
  static constexpr std::size_t MaxBytes = 64 * 1024;

  uint64_t TotalBytes = 0;
  uint64_t AvailableBytes = 0;

  [[nodiscard]] static MemInfoText Parse(std::string_view text);
  // The first MaxBytes of the file; the empty text when it cannot be read.
  [[nodiscard]] static std::string ReadFile(const std::filesystem::path& path);
};

}  // namespace Lanternfold::Hardware
