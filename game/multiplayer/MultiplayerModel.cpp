#include "game/multiplayer/MultiplayerModel.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/model/ColorHelper.hpp"
#include "game/model/ConfigTables.hpp"

using namespace Lanternfold::Attributes;

namespace {

// The integers of a list entry of the table; none when it is missing or not a list.
std::vector<int32_t> IntList(const AttrDic& table, const char* key) {
  std::vector<int32_t> values;
  AttrPtr<Attr> node = table.Get(key);
  if (!node || !node->IsList()) return values;
  for (const auto& item : *node->AsList())
    if (item && item->IsValue()) values.push_back(item->AsValue()->ToInt());
  return values;
}

}  // namespace

void MultiplayerModel::MultiplayerLevelDataHandler::HandleData(const AttrDic& attr) {
  _owner._levels = std::make_shared<LevelModelCollection>(attr);
}

MultiplayerModel::MultiplayerModel(const AttrDic& configuration, LevelManager* levelManager)
    : _table(ConfigTables::Dic(configuration, "multiplayer")),
      _levels(std::make_shared<LevelModelCollection>(*MakeAttr<AttrDic>())),
      _dataHandler(std::make_shared<MultiplayerLevelDataHandler>(*this)) {
  if (_table) {
    _playerColor = ColorHelper::GetColor(*_table, "player_color").value_or(DefaultPlayerColor);
    _opponentColor = ColorHelper::GetColor(*_table, "opponent_color").value_or(DefaultOpponentColor);
    _sumTiers = IntList(*_table, "collectibles_sum_tiers");
    _multTiers = IntList(*_table, "collectibles_mult_tiers");
  }
  if (levelManager) levelManager->RegisterDataHandler(LevelManager::LevelType::MULTI_PLAYER, _dataHandler);
}

int32_t MultiplayerModel::GetTierIndex(int32_t scoreValue,
                                       ExtraScoreCollectibleModel::Function collectibleType) const {
  const std::vector<int32_t>& tiers =
      collectibleType == ExtraScoreCollectibleModel::Function::Mult ? _multTiers : _sumTiers;
  int32_t index = 0;
  for (int32_t threshold : tiers) {
    if (threshold > scoreValue) break;
    ++index;
  }
  return index - 1;
}
