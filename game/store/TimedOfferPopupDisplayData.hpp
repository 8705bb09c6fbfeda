#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/DownloadableUiAsset.hpp"
#include "game/shell/TextUiAsset.hpp"
#include "game/shell/UiAsset.hpp"

// The visuals of a timed offer's popup, shared by offers through their id. An asset the row
// leaves out (or gives as an empty dictionary) is none, and its element hides.
class TimedOfferPopupDisplayData {
 public:
  static constexpr size_t kDecorationCount = 5;
  static constexpr std::array<const char*, kDecorationCount> kDecorationKeys = {
      "decoration_1", "decoration_2", "decoration_3", "decoration_4", "decoration_5"};

  virtual ~TimedOfferPopupDisplayData() = default;

  // Always five entries, in key order; an absent one is none.
  std::vector<std::shared_ptr<DownloadableUiAsset>> DecorationList =
      std::vector<std::shared_ptr<DownloadableUiAsset>>(kDecorationCount);
  std::shared_ptr<UiAsset> Image;
  std::shared_ptr<TextUiAsset> Subtitle;
  std::shared_ptr<TextUiAsset> Title;
  std::string Id;
  // A texture name.
  std::string Background;
  bool ShowLight = false;
  bool Sparks = false;
};
