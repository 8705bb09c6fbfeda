// A login's generic data through the cross-promotion campaign reader and its picture cache names:
// any document reads without throwing, banner ids stay unique and non-negative, and no URL names a
// file outside the cache folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>

#include "framework/marketing/CrossPromotionCache.hpp"
#include "framework/marketing/CrossPromotionData.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"

using namespace Lanternfold::CrossPromotion;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto document = ParseFuzzJson(data, size);
  if (!document) return 0;
  const auto campaign = CrossPromotionData::FromAttr(document);
  if (!campaign) return 0;
  FuzzCheck(static_cast<int32_t>(campaign->BannerInfo.size()) <= CrossPromotionData::MaxBanners,
            "more banners than the bound");
  std::set<int32_t> ids;
  for (const auto& banner : campaign->BannerInfo) {
    FuzzCheck(banner.Uid >= 0, "a negative banner id was kept");
    FuzzCheck(ids.insert(banner.Uid).second, "a banner id was kept twice");
    FuzzCheck(campaign->FindBanner(banner.Uid) == &banner, "a banner is not found by its id");
  }
  const CrossPromotionCache cache(std::filesystem::path("/cache"));
  for (const auto& url : campaign->PictureUrls()) {
    const auto path = cache.PathFor(url);
    if (!path) continue;
    FuzzCheck(path->parent_path() == cache.Folder(), "a picture's file is outside the cache folder");
    FuzzCheck(CrossPromotionCache::IsCacheFileName(path->filename().string()), "a file of another name");
  }
  (void)campaign->HasPopupMeasures();
  return 0;
}
