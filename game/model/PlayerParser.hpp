#pragma once
#include <memory>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/IAttrObjParser.hpp"
#include "framework/attributes/IAttrObjSerializer.hpp"
#include "game/model/IPlayerParser.hpp"
#include "game/model/PlayerCoreSection.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {
class IScriptEventProcessor;
}

class ConfigModel;
class GameModel;
class IPlayerSection;
class PlayerModel;

// The player document: reads it into the one player model and writes it back, its keys in a fixed
// order (PlayerSaveOrder: the synchronisation's hash depends on it). The model's own keys are its
// core section (PlayerCoreSection); the features' sections the player holds (PlayerSections) read
// and write theirs, each key at its place; keys nothing reads are not written back.
class PlayerParser : public Engyn::Object,
                     public IPlayerParser,
                     public Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<PlayerModel>>,
                     public Lanternfold::Attributes::IAttrObjSerializer<std::shared_ptr<PlayerModel>> {
 public:
  using AttrDic = Lanternfold::Attributes::AttrDic;
  using Attr = Lanternfold::Attributes::Attr;
  template <class T>
  using AttrPtr = Lanternfold::Attributes::AttrPtr<T>;

  static constexpr const char* kLanguageNotAvailable = PlayerCoreSection::kLanguageNotAvailable;
  static constexpr const char* kMigrationLanguage = PlayerCoreSection::kMigrationLanguage;

  PlayerParser(std::shared_ptr<PlayerModel> playerModel, std::shared_ptr<GameModel> gameModel,
               std::shared_ptr<ConfigModel> config,
               std::shared_ptr<Lanternfold::ScriptEvents::IScriptEventProcessor> scriptEventDispatcher);
  ~PlayerParser() override;

  // The core section, then every registered section, then Parsing, then the model's Init.
  std::shared_ptr<PlayerModel> Parse(const AttrPtr<Attr>& data) override;
  // Every key of the core and the registered sections at its place, then Serializing.
  AttrPtr<Attr> Serialize(const std::shared_ptr<PlayerModel>& player) override;

  Engyn::Event<const AttrDic&>& Parsing() override { return _parsing; }
  Engyn::Event<AttrDic&>& Serializing() override { return _serializing; }

  // The player model's own keys.
  PlayerCoreSection& Core() { return *_core; }

 private:
  // Adds the keys a section wrote, each with its place.
  struct Placed;
  static void Place(const IPlayerSection& section, const AttrDic& written, std::vector<Placed>& placed);

  std::shared_ptr<PlayerModel> _playerModel;
  std::unique_ptr<PlayerCoreSection> _core;
  Engyn::Event<const AttrDic&> _parsing;
  Engyn::Event<AttrDic&> _serializing;
};
