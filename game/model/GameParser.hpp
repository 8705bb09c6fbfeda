#pragma once
#include <memory>

#include "framework/attributes/IAttrObjParser.hpp"
#include "platform/engyn/core/Object.hpp"

class ConfigModel;
class ConfigPatch;
class GameModel;

// A game-data document into the one game model: the patches of "config_patches" applied over
// "config" in place, the configuration parsed into the model's ConfigModel, then the content
// models built. Catches nothing: a failure reaches the loader.
class GameParser : public Engyn::Object,
                   public Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<GameModel>> {
 public:
  GameParser(
      std::shared_ptr<GameModel> gameModel,
      std::shared_ptr<Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<ConfigModel>>> configParser,
      std::shared_ptr<Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<ConfigPatch>>>
          configPatchParser);

  // A patch operation that fails stops the patching and leaves the earlier ones applied; the
  // configuration is parsed as it then stands.
  std::shared_ptr<GameModel> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;

 private:
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<ConfigModel>>> _configParser;
  std::shared_ptr<Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<ConfigPatch>>> _configPatchParser;
};
