#pragma once
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace Engyn::Testing {

// The whole file as bytes ("" when it cannot be read).
inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes `bytes` over the file, then sets its permission bits when a mode is given.
inline void WriteFile(const std::filesystem::path& file, const std::string& bytes, int mode = -1) {
  std::ofstream(file, std::ios::binary) << bytes;
  if (mode >= 0) ::chmod(file.c_str(), static_cast<mode_t>(mode));
}

// The permission bits of a file or folder; 0 when it does not exist.
inline unsigned ModeOf(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & 0777;
}

}  // namespace Engyn::Testing
