#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engyn::Testing {

// A fresh folder of its own under the test framework's temporary folder, removed with all it
// holds when the scope ends (also when an assertion ends the test early).
class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix = "mg") {
    std::string pattern =
        (std::filesystem::path(::testing::TempDir()) / (std::string(prefix) + "_XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("Could not make a folder from " + pattern);
    _path = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

}  // namespace Engyn::Testing
