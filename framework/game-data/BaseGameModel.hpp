#pragma once
#include <string>
#include <string_view>

#include "framework/game-data/PlayerInfoData.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"

namespace Lanternfold::GameData {

// A game's player state as an asset: its stored fields are what is saved and synchronised.
class BaseGameModel : public Engyn::ScriptableObject {
  ENGYN_TYPE(BaseGameModel, (Engyn::ScriptableObject))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_playerData", _playerData);
  }

  PlayerInfoData& PlayerData() { return _playerData; }
  const PlayerInfoData& PlayerData() const { return _playerData; }

  // Overwrites the stored fields present in the JSON text; the others keep their values.
  // Throws ArgumentError for text that is not a JSON object.
  void LoadFromJson(std::string_view json);
  std::string ToJson(bool prettyPrint) const;

  // Whether this model should win over the other one; each game decides.
  virtual bool IsBetterThan(const BaseGameModel& other) const = 0;

 protected:
  BaseGameModel() = default;

  PlayerInfoData _playerData;
};

}  // namespace Lanternfold::GameData
