#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Engyn {

// Downloaded bundles kept on the device by version: "<root>/<name>/<version>/" holds the
// unpacked files of a bundle pack, laid out as a shipped bundle folder. A version folder appears
// whole or not at all: it is unpacked into a temporary folder beside it and renamed into place.
// Main thread only.
class BundleCache {
 public:
  // `root` is made when missing; without it the cache is not ready and keeps nothing.
  explicit BundleCache(std::filesystem::path root);

  const std::filesystem::path& Root() const { return _root; }
  bool Ready() const { return _ready; }

  // The folder of that version when it is kept, else empty. Names must be single segments and
  // versions positive.
  std::filesystem::path Cached(std::string_view name, int32_t version) const;
  // Unpacks `pack` as that version; false with `error` when it is no pack or cannot be written
  // (nothing is kept then).
  bool Store(std::string_view name, int32_t version, std::span<const uint8_t> pack, std::string& error);
  // Drops that version.
  void Remove(std::string_view name, int32_t version);
  // Drops every other version of the bundle, and unfinished unpacks.
  void RemoveOtherVersions(std::string_view name, int32_t version);

 private:
  std::filesystem::path Folder(std::string_view name, int32_t version) const;

  std::filesystem::path _root;
  bool _ready = false;
  uint64_t _unpacks = 0;
};

}  // namespace Engyn
