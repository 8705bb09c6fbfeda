// A downloaded bundle pack through the pack reader and the bundle cache: an accepted pack holds
// only plain file names, no byte past its end, and writes back to the same bytes; unpacked, its
// files land inside their version folder and nowhere else.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <unistd.h>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/assets/BundleCache.hpp"
#include "platform/engyn/assets/BundlePack.hpp"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  std::vector<Engyn::BundlePack::File> files;
  std::string error;
  if (!Engyn::BundlePack::Read(bytes, files, error)) {
    FuzzCheck(files.empty() && !error.empty(), "a refused pack keeps files or gives no reason");
    return 0;
  }
  size_t total = 0;
  for (const auto& file : files) {
    FuzzCheck(Lanternfold::AssetBundlesClient::AssetBundleManager::IsSafeName(file.name),
              "an unsafe name accepted");
    total += file.name.size() + file.bytes.size();
  }
  FuzzCheck(total <= size, "more bytes read than given");
  FuzzCheck(Engyn::BundlePack::Write(files) == std::vector<uint8_t>(bytes.begin(), bytes.end()),
            "an accepted pack does not write back the same");

  static const fs::path root =
      fs::temp_directory_path() / ("mg_fuzz_bundle_pack_" + std::to_string(::getpid()));
  Engyn::BundleCache cache(root);
  FuzzCheck(cache.Store("fuzzed", 1, bytes, error), "an accepted pack not unpacked");
  size_t found = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    FuzzCheck(entry.path().parent_path() == root / "fuzzed" / "1", "a file outside its version folder");
    ++found;
  }
  FuzzCheck(found == files.size(), "files lost or added by the unpack");
  fs::remove_all(root / "fuzzed");
  return 0;
}
