#pragma once
#include <filesystem>
#include <memory>

namespace Engyn {

// Exclusive hold of the player's data folder for one running app: an flock on "<folder>/.lock".
// The kernel drops the hold when the process ends, however it ends, so a crash leaves no stale
// lock. Temporaries of unfinished saves in the folder (and the folders inside it) are removed
// only while this process holds it: a second app on the folder could be mid-save.
class DataFolderLock {
 public:
  static constexpr const char* FileName = ".lock";

  // None when another process (or another hold in this one) has the folder. Throws IOError
  // when the lock file cannot be opened or made.
  static std::unique_ptr<DataFolderLock> TryAcquire(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  const std::filesystem::path& Folder() const { return _folder; }
  // Makes and removes a file in the folder; throws IOError naming the folder when it cannot.
  void CheckWritable() const;

  // A hold of this process covers `folder`: the held folder or one inside it.
  static bool Covers(const std::filesystem::path& folder);
  // True the first time it is asked for a covered folder during a hold: the first write into
  // it sweeps what earlier runs left.
  static bool FirstWriteInto(const std::filesystem::path& folder);

 private:
  DataFolderLock(std::filesystem::path folder, int fd) : _folder(std::move(folder)), _fd(fd) {}

  std::filesystem::path _folder;  // canonical
  int _fd;
};

}  // namespace Engyn
