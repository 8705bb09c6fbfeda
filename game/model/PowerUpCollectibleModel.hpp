#pragma once
#include "game/model/BaseCollectibleModel.hpp"
#include "game/model/QPResourcesUtils.hpp"

// A power-up lying on a tile.
class PowerUpCollectibleModel : public BaseCollectibleModel {
 public:
  // "type": the power-up's stored name, lower-cased; anything but one of the three power-ups makes
  // the kind NONE.
  explicit PowerUpCollectibleModel(const Lanternfold::Attributes::AttrDic& data);
  QPResourcesUtils::ResourceType PowerType = QPResourcesUtils::ResourceType::NONE;
};
