#include "game/progression/GoalsModel.hpp"

#include "framework/attributes/AttrList.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/progression/GoalsModelParser.hpp"

using namespace Lanternfold::Attributes;

GoalsModel::~GoalsModel() = default;

void GoalsModel::Init(AttrPtr<Attr> records, std::shared_ptr<ConfigModel> config, PlayerModel* playerModel) {
  _records = std::move(records);
  _config = std::move(config);
  _initialized = {};
  if (playerModel)
    _initialized = playerModel->Initialized.Subscribe(
        Engyn::Action<PlayerModel&>::Keyed(this, "goals", [this](PlayerModel&) { ++_playerInitialized; }));
}

void GoalsModel::Dispose() {
  _initialized = {};
  _disposed = true;
}

void GoalsModelParser::Parse(const AttrPtr<Attr>& data) {
  if (!_goals) return;
  AttrPtr<Attr> records = data && data->IsList() ? data->Clone() : AttrPtr<Attr>(MakeAttr<AttrList>());
  std::shared_ptr<PlayerModel> player = _playerModel.lock();
  _goals->Init(records, _config, player.get());
}
