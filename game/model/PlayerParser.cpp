/*
 * Reads the player document into one shared player model and builds it again from a player. Parse
 * passes the same document to the core section, the registered sections and the Parsing listeners
 * in turn, and the core section initialises the player last. Serialize goes through the same
 * sections, gathers what they wrote with a place for each key, sorts by place and fills the
 * result.
 */
#include "game/model/PlayerParser.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "game/model/IPlayerSection.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerSections.hpp"

using namespace Lanternfold::Attributes;

struct PlayerParser::Placed {
  int32_t Place;
  std::string Key;
  AttrPtr<Attr> Value;
};

// _playerModel is declared before _core, so it copies the pointer before the move into the core
// section empties the parameter.
PlayerParser::PlayerParser(
    std::shared_ptr<PlayerModel> playerModel, std::shared_ptr<GameModel> gameModel,
    std::shared_ptr<ConfigModel> config,
    std::shared_ptr<Lanternfold::ScriptEvents::IScriptEventProcessor> scriptEventDispatcher)
    : _playerModel(playerModel),
      _core(std::make_unique<PlayerCoreSection>(std::move(playerModel), std::move(gameModel),
                                                std::move(config), std::move(scriptEventDispatcher))) {}

PlayerParser::~PlayerParser() = default;

std::shared_ptr<PlayerModel> PlayerParser::Parse(const AttrPtr<Attr>& data) {
  // Null data reads as an empty document, so the sections and listeners still run.
  AttrPtr<AttrDic> document = data ? data->AsDic() : MakeAttr<AttrDic>();
  const AttrDic& doc = *document;
  // The model's own keys, then the features' sections; the model takes them all at its Init.
  _core->Read(doc);
  for (const auto& section : _playerModel->Sections.All()) section->Read(doc);
  _parsing.Raise(doc);
  _core->InitPlayer();
  return _playerModel;
}

void PlayerParser::Place(const IPlayerSection& section, const AttrDic& written, std::vector<Placed>& placed) {
  for (const auto& [key, value] : written)
    placed.push_back({section.SaveOrderOf(key), std::string(key), value});
}

PlayerParser::AttrPtr<PlayerParser::Attr> PlayerParser::Serialize(
    const std::shared_ptr<PlayerModel>& playerPtr) {
  auto document = MakeAttr<AttrDic>();
  // No player gives an empty document, and Serializing is not raised.
  if (!playerPtr) return document;
  PlayerModel& player = *playerPtr;
  std::vector<Placed> placed;
  AttrPtr<AttrDic> core = MakeAttr<AttrDic>();
  _core->WriteOf(player, *core);
  Place(*_core, *core, placed);
  for (const auto& section : player.Sections.All()) {
    AttrPtr<AttrDic> part = MakeAttr<AttrDic>();
    section->Write(*part);
    Place(*section, *part, placed);
  }
  // By place; the keys of one place keep the order they were written in.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.Place < b.Place; });
  // Set in sorted order; listeners of Serializing see the document only after this.
  for (auto& entry : placed) document->Set(entry.Key, std::move(entry.Value));
  _serializing.Raise(*document);
  return document;
}
