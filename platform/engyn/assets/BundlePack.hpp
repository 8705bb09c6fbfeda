#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engyn {

// The download form of a bundle: one file holding a bundle folder's files. Little-endian:
// "MGBUNDLE", the format (1), the file count (u32), then per file its name length (u16), name,
// byte length (u32) and bytes. The reader takes outside data: every length is checked against
// the bytes left, names are single path segments, no name twice.
class BundlePack {
 public:
  static constexpr std::string_view Magic = "MGBUNDLE";
  static constexpr uint32_t Format = 1;
  static constexpr uint32_t MaxFiles = 4096;
  static constexpr size_t MaxNameLength = 255;

  struct File {
    std::string name;
    std::vector<uint8_t> bytes;
  };

  // False with `error` set when the bytes are no pack; `files` then holds nothing.
  static bool Read(std::span<const uint8_t> bytes, std::vector<File>& files, std::string& error);
  static std::vector<uint8_t> Write(const std::vector<File>& files);
  // The regular files directly in `folder`, in name order. Throws IOError for an unreadable
  // folder or a file name the reader would refuse.
  static std::vector<File> FilesOf(const std::filesystem::path& folder);

  // `[A-Za-z0-9_.-]+`, not "." and without "..": a name that stays one path segment everywhere.
  static bool IsSafeSegment(std::string_view name);
};

}  // namespace Engyn
