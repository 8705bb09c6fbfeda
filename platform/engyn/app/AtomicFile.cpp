/*
 * Replaces files by writing a temporary beside the target and renaming it over. Both public writes
 * go through Replace, which makes the folder, sweeps leftovers on the first write under a
 * data-folder lock, then creates, fills and renames the temporary. A mutex-guarded set of names
 * ties Replace to the sweep, so that a sweep can recognise temporaries still being written.
 */
#include "platform/engyn/app/AtomicFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <system_error>

#include "platform/engyn/app/DataFolderLock.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Engyn {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int err) {
  throw FileWriteError(what + " '" + path.string() + "': " + std::strerror(err), err);
}

// Temporaries of writes under way in this process: a sweep leaves them alone.
std::mutex& InFlightMutex() {
  // Never deleted, so a write made during static destruction still finds a live mutex.
  static auto* m = new std::mutex;
  return *m;
}
std::set<std::string>& InFlight() {
  static auto* s = new std::set<std::string>;
  return *s;
}

constexpr std::string_view kRandomPart = "XXXXXX";

bool IsRandomPart(std::string_view s) {
  if (s.size() != kRandomPart.size()) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// write may take fewer bytes than asked, so the view shrinks by what went and the loop goes on
// with the rest.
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

// The rename is an entry in the folder, so the folder needs its own flush to make it durable.
void SyncFolder(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // durability of the rename is best effort; the content is already safe
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool AtomicFile::IsTemporaryName(std::string_view name) {
  // ".atomic-<name>.XXXXXX.tmp"
  if (name.starts_with(TemporaryNamePrefix) && name.ends_with(TemporaryNameSuffix)) {
    std::string_view middle = name.substr(
        TemporaryNamePrefix.size(), name.size() - TemporaryNamePrefix.size() - TemporaryNameSuffix.size());
    // For ".atomic-save.json.a1B2c3.tmp" the middle is "save.json.a1B2c3", 16 characters: index 9
    // must be the dot and the last 6 the random part. More than 7 characters means the target name
    // is not empty.
    return middle.size() > kRandomPart.size() + 1 && middle[middle.size() - kRandomPart.size() - 1] == '.' &&
           IsRandomPart(middle.substr(middle.size() - kRandomPart.size()));
  }
  // Earlier versions: ".<name>.tmpXXXXXX".
  if (name.size() < 1 + 1 + 4 + kRandomPart.size() || name[0] != '.') return false;
  std::string_view head = name.substr(0, name.size() - kRandomPart.size());
  // More than 5 characters leaves at least one between the leading dot and ".tmp".
  return head.ends_with(".tmp") && head.size() > 5 && IsRandomPart(name.substr(head.size()));
}

size_t AtomicFile::RemoveStaleTemporaries(const fs::path& folder) {
  if (!DataFolderLock::Covers(folder)) return 0;
  std::error_code ec;
  size_t removed = 0;
  // Held for the whole sweep. Replace creates and registers a temporary under the same mutex, so
  // none can turn up here before its name is in the set.
  std::lock_guard lock(InFlightMutex());
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (!IsTemporaryName(it->path().filename().string())) continue;
    // Separate from ec, so one file that cannot be checked or removed does not end the loop.
    std::error_code fec;
    if (!it->is_regular_file(fec) || InFlight().count(it->path().string())) continue;
    removed += fs::remove(it->path(), fec);
  }
  return removed;
}

// Works from the top down: each call makes the parent first and stops at a folder that exists or
// at the empty start of a relative path.
std::error_code AtomicFile::CreateFolders(const fs::path& dir) {
  if (dir.empty()) return {};
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return {};
  if (auto parent = CreateFolders(dir.parent_path())) return parent;
  if (::mkdir(dir.c_str(), 0700) == 0) return {};
  const int err = errno;
  // EEXIST is a success only for a folder; a plain file of that name remains an error.
  if (err == EEXIST && fs::is_directory(dir, ec)) return {};  // made meanwhile
  return {err, std::generic_category()};
}

void AtomicFile::Write(const fs::path& target, std::string_view bytes, fs::perms mode,
                       const BeforeRename& beforeRename) {
  Replace(target, bytes, mode, beforeRename, true);
}

void AtomicFile::WriteUnflushed(const fs::path& target, std::string_view bytes) {
  Replace(target, bytes, fs::perms::owner_read | fs::perms::owner_write, {}, false);
}

void AtomicFile::Replace(const fs::path& target, std::string_view bytes, fs::perms mode,
                         const BeforeRename& beforeRename, bool flush) {
  const fs::path dir = target.parent_path();
  if (auto ec = CreateFolders(dir)) Fail("Cannot create the folder", dir, ec.value());
  // Comes before this write has a temporary of its own, and after the folder exists to be listed.
  if (DataFolderLock::FirstWriteInto(dir)) RemoveStaleTemporaries(dir);

  // In the target's folder because rename cannot cross file systems.
  std::string pattern = (dir / (std::string(TemporaryNamePrefix) + target.filename().string() + "." +
                                std::string(kRandomPart) + std::string(TemporaryNameSuffix)))
                            .string();
  int fd;
  {
    std::lock_guard lock(InFlightMutex());
    // O_EXCL, mode 0600: never follows a planted link
    fd = ::mkostemps(pattern.data(), static_cast<int>(TemporaryNameSuffix.size()), O_CLOEXEC);
    if (fd >= 0) InFlight().insert(pattern);
  }
  if (fd < 0) Fail("Cannot create a temporary file in", dir, errno);
  const fs::path temporary = pattern;
  // Runs on success and on a throw, after the rename or the unlink, so the name stays registered
  // as long as the temporary may exist.
  struct Done {
    const std::string& name;
    ~Done() {
      std::lock_guard lock(InFlightMutex());
      InFlight().erase(name);
    }
  } done{pattern};
  try {
    // fchmod is not narrowed by the umask, so the target gets exactly this mode.
    if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) Fail("Cannot set the mode of", temporary, errno);
    WriteAll(fd, bytes, temporary);
    // Must precede the rename, or a machine crash could leave the target's name on content that
    // never reached the disk.
    if (flush && ::fsync(fd) != 0) Fail("Cannot flush", temporary, errno);
    int closed = ::close(fd);
    // Cleared before the result is checked, so the handler below does not close the descriptor
    // twice.
    fd = -1;
    if (closed != 0) Fail("Cannot close", temporary, errno);
    if (beforeRename) beforeRename(temporary);
    if (::rename(temporary.c_str(), target.c_str()) != 0) Fail("Cannot replace", target, errno);
  } catch (...) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    throw;
  }
  // The target is already replaced here, so a failed folder flush is not reported.
  if (flush) SyncFolder(dir);
}

}  // namespace Engyn
