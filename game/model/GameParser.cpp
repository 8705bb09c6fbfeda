/*
 * Runs the two injected parsers over one game-data document in a fixed order: patches first, then
 * the configuration, then the game model. The steps share one `config` node, which is how a patch
 * reaches the later parses. Each call returns the GameModel given to the constructor, not a new
 * one.
 */
#include "game/model/GameParser.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrPatcher.hpp"
#include "framework/base/Log.hpp"
#include "game/model/ConfigPatch.hpp"
#include "game/model/GameModel.hpp"

using namespace Lanternfold::Attributes;

GameParser::GameParser(std::shared_ptr<GameModel> gameModel,
                       std::shared_ptr<IAttrObjParser<std::shared_ptr<ConfigModel>>> configParser,
                       std::shared_ptr<IAttrObjParser<std::shared_ptr<ConfigPatch>>> configPatchParser)
    : _gameModel(std::move(gameModel)),
      _configParser(std::move(configParser)),
      _configPatchParser(std::move(configPatchParser)) {}

std::shared_ptr<GameModel> GameParser::Parse(const AttrPtr<Attr>& data) {
  // Takes the whole document, while the two later parses get only its "config" node.
  std::shared_ptr<ConfigPatch> patch = _configPatchParser->Parse(data);
  // Null when the document is null, is no dictionary or lacks the key; both later parses still run
  // and are handed that null.
  AttrPtr<Attr> config = data && data->IsDic() ? data->AsDic()->Get("config") : nullptr;
  if (patch && patch->Patch() && patch->Patch()->Count() > 0 && !AttrPatcher::Patch(patch->Patch(), config))
    Lanternfold::Base::Log::w("A configuration patch failed; the operations before it stay applied");
  // The parser fills the model's own ConfigModel.
  static_cast<void>(_configParser->Parse(config));
  _gameModel->Parse(config);
  return _gameModel;
}
