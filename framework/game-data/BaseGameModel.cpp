/*
 * Converts a model's stored fields to and from JSON text, with loading writing into the existing
 * object instead of creating another.
 */
#include "framework/game-data/BaseGameModel.hpp"

#include "platform/engyn/assets/JsonUtility.hpp"

namespace Lanternfold::GameData {

void BaseGameModel::LoadFromJson(std::string_view json) {
  Engyn::JsonUtility::FromJsonOverwriteObject(json, *this);
}

std::string BaseGameModel::ToJson(bool prettyPrint) const {
  return Engyn::JsonUtility::ToJsonObject(*this, prettyPrint);
}

}  // namespace Lanternfold::GameData
