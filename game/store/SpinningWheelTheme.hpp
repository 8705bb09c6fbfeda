#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"

// One look of the wheel, with the ticket a spin costs and the reward list it draws from.
class SpinningWheelTheme {
 public:
  SpinningWheelTheme() = default;
  // A missing text reads as empty, a missing number as 0; a timestamp only when its key holds a value.
  explicit SpinningWheelTheme(const Lanternfold::Attributes::AttrDic& row);

  int32_t Id() const { return _id; }
  const std::optional<int64_t>& TsStart() const { return _tsStart; }
  const std::optional<int64_t>& TsFinish() const { return _tsFinish; }
  const std::string& Cost() const { return _cost; }
  const std::string& RewardsId() const { return _rewardsId; }
  const std::string& AssetPopupBackground() const { return _assetPopupBackground; }
  const std::string& AssetWheelBackground() const { return _assetWheelBackground; }
  const std::string& AssetWheelSelector() const { return _assetWheelSelector; }
  const std::string& AssetWheelCenter() const { return _assetWheelCenter; }
  const std::string& AssetWheelDecorationTopLeft() const { return _assetWheelDecorationTopLeft; }
  const std::string& AssetWheelDecorationBottomRight() const { return _assetWheelDecorationBottomRight; }
  const std::string& AssetWheelDecorationBasic() const { return _assetWheelDecorationBasic; }
  // Never empty: one empty name when the configuration gives none.
  const std::vector<std::string>& AssetWheelPieNormals() const { return _assetWheelPieNormals; }
  const std::vector<std::string>& AssetWheelPieSpecials() const { return _assetWheelPieSpecials; }

  bool HasCustomAssetPieSpecial() const { return !_assetWheelPieSpecials.empty(); }
  // Pie pictures are used in turn; a negative index counts as its distance from zero.
  std::string GetAssetPieNormal(int32_t pieIndex) const;
  // The normal picture when the theme has no special ones.
  std::string GetAssetPieSpecial(int32_t pieIndex) const;
  // In force at now when both bounds are set and TsStart < now < TsFinish.
  bool IsInForce(int64_t now) const;

 private:
  int32_t _id = 0;
  std::optional<int64_t> _tsStart;
  std::optional<int64_t> _tsFinish;
  std::string _cost;
  std::string _rewardsId;
  std::string _assetPopupBackground;
  std::string _assetWheelBackground;
  std::string _assetWheelSelector;
  std::string _assetWheelCenter;
  std::string _assetWheelDecorationTopLeft;
  std::string _assetWheelDecorationBottomRight;
  std::string _assetWheelDecorationBasic;
  std::vector<std::string> _assetWheelPieNormals{std::string()};
  std::vector<std::string> _assetWheelPieSpecials;
};
