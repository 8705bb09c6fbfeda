/*
 * Starts out as a power-up, then withdraws the kind when the stored name is empty or names another
 * resource.
 */
#include "game/model/PowerUpCollectibleModel.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "framework/utils/TextCase.hpp"

PowerUpCollectibleModel::PowerUpCollectibleModel(const Lanternfold::Attributes::AttrDic& data) {
  Init(data, CollectibleType::POWER_UP);
  std::string name = data.GetValue("type")->ToString();
  if (name.empty()) {
    Type = CollectibleType::NONE;
    return;
  }
  PowerType = QPResourcesUtils::ResourceNameToType(Lanternfold::Utils::TextCase::ToLower(name));
  // PowerType keeps what was resolved: "gold" leaves GOLD here while Type becomes NONE.
  if (!QPResourcesUtils::IsPowerUp(PowerType)) Type = CollectibleType::NONE;
}
