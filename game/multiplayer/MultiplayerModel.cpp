#include "game/multiplayer/MultiplayerModel.hpp"

#include "game/model/ConfigTables.hpp"
#include "game/shell/ColorHelper.hpp"

using namespace Lanternfold::Attributes;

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
  }
  if (levelManager) levelManager->RegisterDataHandler(LevelManager::LevelType::MULTI_PLAYER, _dataHandler);
}
