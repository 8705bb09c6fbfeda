/*
 * Takes an flock on a file in the data folder and keeps a process-wide list of the holds, which
 * the static queries read. TryAcquire adds an entry and the destructor removes it. AtomicFile asks
 * Covers and FirstWriteInto whether it may sweep a folder, and both compare normalised paths under
 * one mutex.
 */
#include "platform/engyn/app/DataFolderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "platform/engyn/app/AtomicFile.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Engyn {

namespace fs = std::filesystem;

namespace {

struct Hold {
  const DataFolderLock* lock;
  fs::path folder;
  // Goes with the hold, so a later hold sweeps each folder once again.
  std::set<std::string> written;  // folders whose first write swept them
};

std::mutex& HoldsMutex() {
  static auto* m = new std::mutex;
  return *m;
}
std::vector<Hold>& Holds() {
  static auto* h = new std::vector<Hold>;
  return *h;
}

// Resolves links and relative parts, so that two spellings of one folder compare equal. Parts that
// do not exist yet are allowed.
fs::path Normal(const fs::path& folder) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::absolute(folder.empty() ? fs::path(".") : folder, ec), ec);
  if (ec) p = fs::absolute(folder, ec).lexically_normal();
  if (p.filename().empty() && p.has_relative_path()) p = p.parent_path();  // "dir/"
  return p;
}

// Compares whole path components: "/data/app/x" is inside "/data/app", "/data/app2" is not. A
// folder is inside itself.
bool Inside(const fs::path& folder, const fs::path& root) {
  auto [r, f] = std::mismatch(root.begin(), root.end(), folder.begin(), folder.end());
  return r == root.end();
}

[[noreturn]] void NotWritable(const fs::path& folder, int err) {
  throw IOError("The data folder '" + folder.string() + "' is not writable: " + std::strerror(err));
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::TryAcquire(const fs::path& folder) {
  const fs::path file = folder / FileName;
  // No O_TRUNC: the file holds nothing, and another holder's file stays as it is.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) NotWritable(folder, errno);
  int locked;
  while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (locked != 0) {
    // Kept first, as close may change errno.
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return nullptr;
    throw IOError("Cannot lock the data folder '" + folder.string() + "': " + std::strerror(err));
  }
  std::unique_ptr<DataFolderLock> lock(new DataFolderLock(Normal(folder), fd));
  std::lock_guard guard(HoldsMutex());
  // The raw pointer only identifies the entry; the caller owns the lock.
  Holds().push_back({lock.get(), lock->_folder, {}});
  return lock;
}

DataFolderLock::~DataFolderLock() {
  {
    // The entry goes before the descriptor closes, so Covers does not claim the folder once
    // another process can lock it.
    std::lock_guard guard(HoldsMutex());
    std::erase_if(Holds(), [this](const Hold& h) { return h.lock == this; });
  }
  ::close(_fd);  // releases the flock
}

void DataFolderLock::CheckWritable() const {
  // Named like a temporary of AtomicFile, so a probe left by a killed process is swept with the
  // others.
  std::string pattern = (_folder / (std::string(AtomicFile::TemporaryNamePrefix) + "probe.XXXXXX" +
                                    std::string(AtomicFile::TemporaryNameSuffix)))
                            .string();
  int fd = ::mkostemps(pattern.data(), static_cast<int>(AtomicFile::TemporaryNameSuffix.size()), O_CLOEXEC);
  if (fd < 0) NotWritable(_folder, errno);
  int err = 0;
  // Writes one byte, the terminator of the literal, because a full disk may still allow an empty
  // file to be made.
  if (::write(fd, "", 1) != 1) err = errno ? errno : EIO;
  if (::close(fd) != 0 && err == 0) err = errno;
  ::unlink(pattern.c_str());
  if (err != 0) NotWritable(_folder, err);
}

bool DataFolderLock::Covers(const fs::path& folder) {
  std::lock_guard guard(HoldsMutex());
  if (Holds().empty()) return false;
  const fs::path p = Normal(folder);
  return std::any_of(Holds().begin(), Holds().end(), [&](const Hold& h) { return Inside(p, h.folder); });
}

bool DataFolderLock::FirstWriteInto(const fs::path& folder) {
  std::lock_guard guard(HoldsMutex());
  if (Holds().empty()) return false;
  const fs::path p = Normal(folder);
  for (Hold& h : Holds())
    if (Inside(p, h.folder)) return h.written.insert(p.string()).second;
  // A folder outside the holds is not remembered, so it can still get its first sweep under a
  // later hold.
  return false;
}

}  // namespace Engyn
