/*
 * Keeps unpacked bundles in one folder per name and version. Folder is the gate for the other
 * methods: it yields an empty path for an unready cache, a version below 1 or an unsafe name, and
 * each caller tests for that before touching the disk. Store does its writing in a temporary
 * sibling folder and publishes it with a rename.
 */
#include "platform/engyn/assets/BundleCache.hpp"

#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/engyn/assets/BundlePack.hpp"

namespace Engyn {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view TemporaryPrefix = ".unpack-";
}

BundleCache::BundleCache(fs::path root) : _root(std::move(root)) {
  std::error_code ec;
  // An empty root leaves the cache not ready without touching the disk.
  if (_root.empty()) return;
  fs::create_directories(_root, ec);
  _ready = !ec && fs::is_directory(_root, ec);
}

fs::path BundleCache::Folder(std::string_view name, int32_t version) const {
  if (!_ready || version <= 0 || !BundlePack::IsSafeSegment(name)) return {};
  // Name "ui" with version 3 gives "ui/3" under the root.
  return _root / std::string(name) / std::to_string(version);
}

fs::path BundleCache::Cached(std::string_view name, int32_t version) const {
  fs::path folder = Folder(name, version);
  std::error_code ec;
  if (folder.empty() || !fs::is_directory(folder, ec)) return {};
  return folder;
}

bool BundleCache::Store(std::string_view name, int32_t version, std::span<const uint8_t> pack,
                        std::string& error) {
  const fs::path target = Folder(name, version);
  if (target.empty()) {
    error = _ready ? "bad bundle name or version" : "the bundle cache is not ready";
    return false;
  }
  std::vector<BundlePack::File> files;
  if (!BundlePack::Read(pack, files, error)) return false;
  std::error_code ec;
  // The first unpack of version 3 goes to ".unpack-3-1" next to "3". Sharing the parent keeps the
  // rename within one directory, and the counter gives each unpack by this object its own name.
  const fs::path temporary = target.parent_path() / (std::string(TemporaryPrefix) + std::to_string(version) +
                                                     "-" + std::to_string(++_unpacks));
  // Clears leftovers of the same name, as the counter starts from 0 in each new object. The error
  // code checked below is the one from create_directories.
  fs::remove_all(temporary, ec);
  fs::create_directories(temporary, ec);
  auto fail = [&](std::string why) {
    std::error_code ignored;
    fs::remove_all(temporary, ignored);
    error = std::move(why);
    return false;
  };
  if (ec) return fail("cannot make " + temporary.string() + ": " + ec.message());
  for (const BundlePack::File& file : files) {
    std::ofstream out(temporary / file.name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.bytes.data()),
              static_cast<std::streamsize>(file.bytes.size()));
    out.close();
    // Checked after close, so a failure while flushing buffered bytes is caught too.
    if (!out) return fail("cannot write " + (temporary / file.name).string());
  }
  // A version kept already is whole: it stays, and this unpack is dropped.
  if (fs::is_directory(target, ec)) {
    fs::remove_all(temporary, ec);
    error.clear();
    return true;
  }
  fs::rename(temporary, target, ec);
  if (ec) return fail("cannot put " + target.string() + " in place: " + ec.message());
  error.clear();
  return true;
}

void BundleCache::Remove(std::string_view name, int32_t version) {
  const fs::path folder = Folder(name, version);
  std::error_code ec;
  if (!folder.empty()) fs::remove_all(folder, ec);
}

void BundleCache::RemoveOtherVersions(std::string_view name, int32_t version) {
  const fs::path keep = Folder(name, version);
  if (keep.empty()) return;
  std::error_code ec;
  std::vector<fs::path> drop;
  // Paths are gathered first and deleted afterwards, so the directory does not change under the
  // iterator. If it cannot be opened, the loop has nothing to visit. The kept version need not
  // exist.
  for (const auto& entry : fs::directory_iterator(keep.parent_path(), ec))
    if (entry.path().filename() != keep.filename()) drop.push_back(entry.path());
  for (const fs::path& path : drop) fs::remove_all(path, ec);
}

}  // namespace Engyn
