#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lanternfold::CrossPromotion {

// The campaign's pictures on disk, one file per URL. The URL comes from the back end, so it never
// names the file: a file is the hex SHA-256 of the whole URL, plus the extension of its last path
// segment when that is png, jpg or assetBundle. Only http(s) URLs have a file.
class CrossPromotionCache {
 public:
  // Largest picture or bundle taken in, downloaded or read back.
  static constexpr size_t MaxFileBytes = size_t{4} << 20;

  explicit CrossPromotionCache(std::filesystem::path folder) : _folder(std::move(folder)) {}
  const std::filesystem::path& Folder() const { return _folder; }

  // None for a URL that is not http(s).
  static std::optional<std::string> FileNameFor(std::string_view url);
  // "png", "jpg", "assetBundle" or "" for the URL's last path segment (query and fragment cut).
  static std::string ExtensionOf(std::string_view url);
  static bool IsCacheFileName(std::string_view name);
  // Lower-case hex.
  static std::string Sha256Hex(std::string_view bytes);

  std::optional<std::filesystem::path> PathFor(std::string_view url) const;
  bool Has(std::string_view url) const;
  // False for a missing, unreadable or oversized file.
  bool Read(std::string_view url, std::vector<uint8_t>& bytes) const;
  // Written beside its target and renamed over it, not flushed to the disk (a file a crash of the
  // machine cut is found when read back); false (logged) when it cannot be.
  bool Write(std::string_view url, const std::vector<uint8_t>& bytes) const;
  // Removes the URL's file; false when there was none.
  bool Remove(std::string_view url) const;
  // Removes the cache files no URL of `keep` names; other files of the folder stay. How many went.
  size_t Prune(const std::vector<std::string>& keep) const;

 private:
  std::filesystem::path _folder;
};

}  // namespace Lanternfold::CrossPromotion
