#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/Attr.hpp"

namespace Lanternfold::CrossPromotion {

// One promoted game of a campaign.
struct CrossPromotionBannerData {
  int32_t Uid = 0;
  std::string StoreId;
  std::string AppId;
  std::string ButtonInstalled;
  std::string ButtonNotInstalled;
  std::string BgImage;
  std::string IconImage;
  std::string Game;
  bool ShowRibbon = false;
  bool CurrentGame = false;
};

// A campaign as the back end sends it in a login's generic data.
class CrossPromotionData {
 public:
  // Outside data: a campaign with more banners keeps the first ones.
  static constexpr int32_t MaxBanners = 64;

  std::string Id;
  std::string IconImage;
  std::string PopupTitleImage;
  float AspectRatio = 0.f;
  float PopupHeightFactor = 0.f;
  int32_t PopupFrequency = 0;
  int32_t PopupTimeout = 0;
  int32_t TrackTimeout = 0;
  int32_t IconId = 0;
  bool ShowPopup = false;
  bool ShowIcon = false;
  std::vector<std::string> AppsToCheck;
  // In campaign order; ids unique and never negative.
  std::vector<CrossPromotionBannerData> BannerInfo;

  // From the value of "xpromo" when the dictionary has it, else from the dictionary itself. None,
  // logged once, when that is no dictionary. Banners of the wrong kind, with a negative id or with
  // an id already taken are dropped.
  static std::shared_ptr<CrossPromotionData> FromAttr(const Attributes::AttrPtr<Attributes::Attr>& attr);

  // The banner with that id, or none.
  const CrossPromotionBannerData* FindBanner(int64_t uid) const;
  // A popup sizes itself by both: zero or less would divide by zero.
  bool HasPopupMeasures() const { return AspectRatio > 0.f && PopupHeightFactor > 0.f; }
  // Every picture URL of the campaign once, in the order first named. Empty button pictures are
  // left out; an empty icon, title, background or banner icon stays, as a picture that is missing.
  std::vector<std::string> PictureUrls() const;
};

}  // namespace Lanternfold::CrossPromotion
