/*
 * Turns a login's generic data into a campaign and answers questions about it. FromAttr finds the
 * campaign's dictionary, copies the plain fields through small readers that put a default in place
 * of a missing or wrongly shaped entry, then takes the banners one at a time, checking each
 * against those already kept. FindBanner serves that check as well as later lookups by id.
 * PictureUrls walks the finished campaign and lists the pictures it needs.
 */
#include "framework/marketing/CrossPromotionData.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"

namespace Lanternfold::CrossPromotion {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::AttrValue;

namespace {

constexpr const char* Tag = "CrossPromotion";

// Null for a missing key as well as for a list or a dictionary, so the readers below need a single
// test to choose their default.
AttrPtr<AttrValue> ValueOf(const AttrDic& dic, std::string_view key) {
  AttrPtr<Attr> node = dic.Get(key);
  if (!node || !node->IsValue()) return nullptr;
  return node->AsValue();
}

std::string Text(const AttrDic& dic, std::string_view key) {
  const AttrPtr<AttrValue> value = ValueOf(dic, key);
  return value ? value->ToString() : std::string();
}

int32_t Int(const AttrDic& dic, std::string_view key) {
  const AttrPtr<AttrValue> value = ValueOf(dic, key);
  return value ? value->ToInt() : 0;
}

int64_t Long(const AttrDic& dic, std::string_view key) {
  const AttrPtr<AttrValue> value = ValueOf(dic, key);
  return value ? value->ToLong() : 0;
}

// NaN and infinity become 0; an infinite ratio would otherwise pass the above-0 test of
// HasPopupMeasures.
float Float(const AttrDic& dic, std::string_view key) {
  const AttrPtr<AttrValue> value = ValueOf(dic, key);
  const float f = value ? value->ToFloat() : 0.f;
  return std::isfinite(f) ? f : 0.f;
}

bool Bool(const AttrDic& dic, std::string_view key) {
  const AttrPtr<AttrValue> value = ValueOf(dic, key);
  return value && value->ToBool();
}

// The values of an entry that is a list, or a dictionary whose keys are ignored.
std::vector<AttrPtr<Attr>> ValuesOf(const AttrDic& dic, std::string_view key) {
  std::vector<AttrPtr<Attr>> values;
  const AttrPtr<Attr> node = dic.Get(key);
  if (!node) return values;
  if (node->IsList()) {
    const AttrPtr<Attributes::AttrList> list = node->AsList();
    // Elements go in unchecked, so the callers test each one for null and for its kind.
    for (int32_t i = 0; i < list->Count(); ++i) values.push_back(list->Get(i));
  } else if (node->IsDic()) {
    const AttrPtr<AttrDic> entries = node->AsDic();
    for (const std::string& name : entries->Keys()) values.push_back(entries->Get(name));
  }
  return values;
}

// The one "button" entry fills both button pictures, which PictureUrls then lists once. Uid stays
// 0 here; FromAttr sets it from the id it has checked.
CrossPromotionBannerData ReadBanner(const AttrDic& dic) {
  CrossPromotionBannerData banner;
  banner.StoreId = Text(dic, "store_id");
  banner.AppId = Text(dic, "app_id");
  banner.ButtonInstalled = Text(dic, "button");
  banner.ButtonNotInstalled = banner.ButtonInstalled;
  banner.BgImage = Text(dic, "background");
  banner.IconImage = Text(dic, "icon");
  banner.Game = Text(dic, "game");
  banner.ShowRibbon = Bool(dic, "ribbon");
  banner.CurrentGame = Bool(dic, "current");
  return banner;
}

}  // namespace

std::shared_ptr<CrossPromotionData> CrossPromotionData::FromAttr(const AttrPtr<Attr>& attr) {
  if (!attr || !attr->IsDic()) {
    Base::Log::w(Tag, "the generic data is no dictionary: no campaign");
    return nullptr;
  }
  AttrPtr<AttrDic> root = attr->AsDic();
  // A malformed "xpromo" ends the search: the outer dictionary is used only when the key is
  // absent.
  if (root->ContainsKey("xpromo")) {
    const AttrPtr<Attr> inner = root->Get("xpromo");
    if (!inner || !inner->IsDic()) {
      Base::Log::w(Tag, "\"xpromo\" is no dictionary: no campaign");
      return nullptr;
    }
    root = inner->AsDic();
  }
  // Refers into the dictionary root holds, so root must not be reassigned from here on.
  const AttrDic& dic = *root;
  auto data = std::make_shared<CrossPromotionData>();
  data->Id = Text(dic, "id");
  data->IconImage = Text(dic, "icon_src");
  data->PopupTitleImage = Text(dic, "popup_title");
  data->AspectRatio = Float(dic, "aspect_ratio");
  data->PopupHeightFactor = Float(dic, "popup_height_factor");
  data->PopupFrequency = Int(dic, "popup_freq");
  data->PopupTimeout = Int(dic, "popup_timeout");
  data->TrackTimeout = Int(dic, "track_timeout");
  data->IconId = Int(dic, "icon_id");
  data->ShowPopup = Bool(dic, "show_popup");
  data->ShowIcon = Bool(dic, "show_icon");
  for (const AttrPtr<Attr>& app : ValuesOf(dic, "check_apps")) {
    if (app && app->IsValue()) data->AppsToCheck.push_back(app->AsValue()->ToString());
  }
  int dropped = 0;
  for (const AttrPtr<Attr>& node : ValuesOf(dic, "banners")) {
    if (!node || !node->IsDic()) {
      ++dropped;
      continue;
    }
    const AttrPtr<AttrDic> entry = node->AsDic();
    // Read in 64 bits and checked before the cast: 4294967297 would otherwise shrink to 1 and pass
    // for another banner. A missing id reads as 0, so the first banner without one is kept as 0
    // and a second is dropped as repeated.
    const int64_t id = Long(*entry, "id");
    // The popup turns ids into unsigned cell ids: a negative one would abort its cells.
    if (id < 0 || id > INT32_MAX || data->FindBanner(id)) {
      ++dropped;
      continue;
    }
    // Counts banners kept, not entries seen: 70 good entries leave 64 and 6 dropped, and bad ones
    // take up no room.
    if (static_cast<int32_t>(data->BannerInfo.size()) >= MaxBanners) {
      ++dropped;
      continue;
    }
    CrossPromotionBannerData banner = ReadBanner(*entry);
    banner.Uid = static_cast<int32_t>(id);
    data->BannerInfo.push_back(std::move(banner));
  }
  if (dropped > 0)
    Base::Log::w(Tag,
                 Utils::Format("campaign \"{0}\": {1} banner(s) dropped (wrong kind, bad or repeated id)",
                               data->Id, dropped));
  // Only the popup is lost; the campaign is still returned and its icon can be shown.
  if (!data->BannerInfo.empty() && !data->HasPopupMeasures())
    Base::Log::w(Tag, Utils::Format("campaign \"{0}\": aspect ratio or height factor not above 0, no popup",
                                    data->Id));
  return data;
}

// The pointer leads into BannerInfo and holds until that vector changes. The id is 64 bits wide so
// that an unsigned 4294967295 stays positive and matches nothing.
const CrossPromotionBannerData* CrossPromotionData::FindBanner(int64_t uid) const {
  if (uid < 0) return nullptr;
  for (const CrossPromotionBannerData& banner : BannerInfo)
    if (banner.Uid == uid) return &banner;
  return nullptr;
}

std::vector<std::string> CrossPromotionData::PictureUrls() const {
  std::vector<std::string> urls;
  // A linear search keeps the order and is cheap enough: a campaign from FromAttr has at most 2 +
  // 64 * 3 = 194 entries.
  auto add = [&urls](const std::string& url) {
    if (std::find(urls.begin(), urls.end(), url) == urls.end()) urls.push_back(url);
  };
  add(IconImage);
  add(PopupTitleImage);
  for (const CrossPromotionBannerData& banner : BannerInfo) {
    if (!banner.ButtonInstalled.empty()) add(banner.ButtonInstalled);
    if (!banner.ButtonNotInstalled.empty()) add(banner.ButtonNotInstalled);
    add(banner.BgImage);
    add(banner.IconImage);
  }
  return urls;
}

}  // namespace Lanternfold::CrossPromotion
