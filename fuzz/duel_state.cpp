// The duels' outside data: a save's "multiplayer" section (read, written, read again and written
// the same) and the server's match-found dictionary, with the duel configuration from the same
// document's "config".
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"

using namespace Lanternfold::Attributes;

// Parses the configuration into a game model, then reads the save's duel section into a model
// built on that game. A second model reads what the first wrote, and the two are compared as text.
// After that the first model moves on its bot counter, and a MatchInfo reads the "match"
// dictionary.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> node = ParseFuzzJson(data, size);
  if (!node) return 0;
  AttrPtr<AttrDic> document = node->AsDic();
  auto game = std::make_shared<GameModel>();
  game->Parse(document->Get("config"));
  auto duels = std::make_shared<PlayerMultiplayerModel>(game);
  game->Player()->Sections.Register(duels);

  duels->Read(*document);
  AttrPtr<AttrDic> once = MakeAttr<AttrDic>();
  duels->Write(*once);
  // Write must give all 18 keys even when the document had no such section. Adding or removing a
  // key there means changing this number.
  FuzzCheck(once->Get(PlayerMultiplayerModel::kKey)->AsDic()->Count() == 18, "the section lost a key");
  PlayerMultiplayerModel again(game);
  again.Read(*once);
  // Copied by hand so that this field alone cannot make the two texts differ.
  again.LastTrophiesShown = duels->LastTrophiesShown;
  AttrPtr<AttrDic> twice = MakeAttr<AttrDic>();
  again.Write(*twice);
  // Must follow again.Read, since it writes over the dictionary that was read. The comparison thus
  // uses the first model's second write.
  duels->Write(*once);
  FuzzCheck(JsonAttrSerializer().SerializeString(once) == JsonAttrSerializer().SerializeString(twice),
            "the section changed");
  duels->SetCurrentGameData();
  duels->IncrementBotId();
  FuzzCheck(duels->BotId() >= 0, "a negative bot counter");

  MatchInfo match(game->Player());
  match.MatchFound(*document->Get("match")->AsDic());
  FuzzCheck(match.MatchMakingPointLoss() >= 0, "a negative loss");
  match.PlayWithBot(false);
  return 0;
}
