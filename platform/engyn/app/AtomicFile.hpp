#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

namespace Engyn {

// Replaces a file so that a crash at any moment leaves either the old or the new content:
// the bytes go to a temporary file in the same folder, are flushed, and the temporary file
// is renamed over the target. Missing folders are made (mode 0700).
struct AtomicFile {
  // Called with the temporary file after it is written and before the rename; a throw from it
  // stands for a crash at that point (tests).
  using BeforeRename = std::function<void(const std::filesystem::path& temporary)>;

  // Throws IOError on failure; the target is then left as it was.
  static void Write(const std::filesystem::path& target, std::string_view bytes,
                    std::filesystem::perms mode = std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::owner_write,
                    const BeforeRename& beforeRename = {});

  // Prefix of the temporary files made for `target`, so stale ones can be found.
  static std::string TemporaryPrefix(const std::filesystem::path& target);
};

}  // namespace Engyn
