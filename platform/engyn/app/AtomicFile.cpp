#include "platform/engyn/app/AtomicFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/engyn/core/Exceptions.hpp"

namespace Engyn {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int err) {
  throw IOError(what + " '" + path.string() + "': " + std::strerror(err));
}

// Makes the missing folders of `dir`, readable by the user alone.
void MakeFolders(const fs::path& dir) {
  if (dir.empty()) return;
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return;
  MakeFolders(dir.parent_path());
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) Fail("Cannot create the folder", dir, errno);
}

void WriteAll(int fd, std::string_view bytes, const fs::path& path) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("Cannot write", path, errno);
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

void SyncFolder(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // durability of the rename is best effort; the content is already safe
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string AtomicFile::TemporaryPrefix(const fs::path& target) {
  return "." + target.filename().string() + ".tmp";
}

void AtomicFile::Write(const fs::path& target, std::string_view bytes, fs::perms mode,
                       const BeforeRename& beforeRename) {
  const fs::path dir = target.parent_path();
  MakeFolders(dir);

  std::string pattern = (dir / (TemporaryPrefix(target) + "XXXXXX")).string();
  int fd = ::mkostemp(pattern.data(), O_CLOEXEC);  // O_EXCL, mode 0600: never follows a planted link
  if (fd < 0) Fail("Cannot create a temporary file in", dir, errno);
  const fs::path temporary = pattern;
  try {
    if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) Fail("Cannot set the mode of", temporary, errno);
    WriteAll(fd, bytes, temporary);
    if (::fsync(fd) != 0) Fail("Cannot flush", temporary, errno);
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) Fail("Cannot close", temporary, errno);
    if (beforeRename) beforeRename(temporary);
    if (::rename(temporary.c_str(), target.c_str()) != 0) Fail("Cannot replace", target, errno);
  } catch (...) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    throw;
  }
  SyncFolder(dir);
}

}  // namespace Engyn
