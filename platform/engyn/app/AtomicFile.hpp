#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/engyn/core/Exceptions.hpp"

namespace Engyn {

// A failed replacement with the system's error number (ENOSPC, EACCES …): callers tell one
// kind of failure from another by it, as the message names a new temporary file each time.
class FileWriteError : public IOError {
 public:
  FileWriteError(std::string message, int errorNumber)
      : IOError(std::move(message)), _errorNumber(errorNumber) {}
  int ErrorNumber() const { return _errorNumber; }

 private:
  int _errorNumber;
};

// Replaces a file so that a crash at any moment leaves either the old or the new content:
// the bytes go to a temporary file in the same folder, are flushed, and the temporary file
// is renamed over the target. Missing folders are made (mode 0700).
//
// Temporaries are named ".atomic-<target name>.<6 characters>.tmp", so those a killed process
// left can be told from the folder's own files. Under the data-folder lock the first write
// into a folder removes them.
struct AtomicFile {
  static constexpr std::string_view TemporaryNamePrefix = ".atomic-";
  static constexpr std::string_view TemporaryNameSuffix = ".tmp";

  // Called with the temporary file after it is written and before the rename; a throw from it
  // stands for a crash at that point (tests).
  using BeforeRename = std::function<void(const std::filesystem::path& temporary)>;

  // Throws FileWriteError on failure; the target is then left as it was.
  static void Write(const std::filesystem::path& target, std::string_view bytes,
                    std::filesystem::perms mode = std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::owner_write,
                    const BeforeRename& beforeRename = {});

  // The same replacement without the flushes to the disk: readers still see the old or the new
  // content, but a crash of the machine (not of the process) may leave the file empty or cut.
  // For caches whose files are checked when read back.
  static void WriteUnflushed(const std::filesystem::path& target, std::string_view bytes);

  // A name Write gives its temporaries (or gave them in earlier versions: ".<name>.tmpXXXXXX").
  static bool IsTemporaryName(std::string_view fileName);
  // Removes the temporaries directly in `folder` that no write of this process is using, when
  // this process holds the data-folder lock covering it (else nothing). How many went.
  static size_t RemoveStaleTemporaries(const std::filesystem::path& folder);

  // Makes the missing folders of `dir`, each readable by the user alone (0700).
  static std::error_code CreateFolders(const std::filesystem::path& dir);

 private:
  static void Replace(const std::filesystem::path& target, std::string_view bytes,
                      std::filesystem::perms mode, const BeforeRename& beforeRename, bool flush);
};

}  // namespace Engyn
