#pragma once
#include <cstdint>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Object.hpp"

// One row of "regions": an area of the rescue collection, completed once its animals are rescued.
class RegionDataModel : public Engyn::Object {
 public:
  // #F9B768.
  static constexpr Engyn::Color DEFAULT_BACKGROUND_COLOR{0.9764706f, 0.7176471f, 0.40784314f, 1.f};

  RegionDataModel() = default;
  explicit RegionDataModel(const Lanternfold::Attributes::AttrDic& data);

  std::string RegionId;
  // Localisation keys.
  std::string DisplayName;
  std::string Description;
  // The background picture's name (its bundle is this name + "_png").
  std::string BackgroundBundle;
  // The rescue points completing the region adds.
  int64_t Score = 0;
  // The campaign level from which the region is unlocked.
  int32_t UnlockLevel = 0;
  // HTML colours; no table key fills InfoColor.
  std::string ColorCode;
  std::string InfoColor;
  // A disabled region is never unlocked.
  bool Enabled = true;

  // ColorCode, or DEFAULT_BACKGROUND_COLOR when it is empty or does not parse.
  Engyn::Color GetBackgroundColor() const;
  // InfoColor the same way.
  Engyn::Color GetInfoGradientColor() const;
  // The fields as a JSON object, for logs.
  std::string ToString() const;
};
