/*
 * Measures the file system that holds the given folder, or the app's persistent data folder when
 * none was given, with a new statvfs call at each read.
 */
#include "framework/hardware/EngynStorageInfo.hpp"

#include <sys/statvfs.h>

#include <algorithm>

#include "framework/hardware/InfoToStringExtension.hpp"
#include "platform/engyn/app/App.hpp"

namespace Lanternfold::Hardware {

EngynStorageInfo::Space EngynStorageInfo::Read() const {
  const std::string folder = _folder ? _folder->string() : Engyn::App::Current().Paths().persistentDataPath;
  struct statvfs fs {};
  if (folder.empty() || statvfs(folder.c_str(), &fs) != 0) return {};
  // Block counts are in f_frsize units: 1000 blocks of 4096 make 4,096,000 bytes.
  const uint64_t unit = fs.f_frsize ? fs.f_frsize : fs.f_bsize;
  Space space{static_cast<uint64_t>(fs.f_blocks) * unit, static_cast<uint64_t>(fs.f_bavail) * unit};
  // Keeps the subtraction in UsedStorage() from wrapping round.
  space.free = std::min(space.free, space.total);
  return space;
}

uint64_t EngynStorageInfo::TotalStorage() {
  return Read().total;
}

uint64_t EngynStorageInfo::FreeStorage() {
  return Read().free;
}

uint64_t EngynStorageInfo::UsedStorage() {
  // One reading serves both figures, so they belong to the same moment.
  const Space space = Read();
  return space.total - space.free;
}

std::string EngynStorageInfo::ToString() const {
  return InfoToStringExtension::ToString(const_cast<EngynStorageInfo&>(*this));
}

}  // namespace Lanternfold::Hardware
