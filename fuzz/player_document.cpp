// A player document (a local save or the back end's "user") read into the player model and
// written back; what is written reads again into the same document.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/ads-notifications/GameNotificationPlayerModel.hpp"
#include "game/ads-notifications/PlayerAdsReminderModel.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/events/PlayerEventRankingSection.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerGameTypeReminderModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerParser.hpp"
#include "game/model/PlayerSaveOrder.hpp"
#include "game/modes/daily/PlayerDailyPuzzleSection.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/progression/PlayerAchievementsModel.hpp"
#include "game/progression/PlayerDailyGoalSection.hpp"

using namespace Lanternfold::Attributes;

// Parses the input into a player, serialises it, parses that text into the same player and
// serialises once more; the checks look at the second text. The game model, its player and the
// registered sections are built on the first input and shared by all later ones, so each parse
// lands on a player that already holds the values of the one before. The final checks cover how
// many keys came out and in which order.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The lambda runs once, on the first input. Sections have to be registered here, before any
  // parse, for the parser to find them on the player.
  static const std::shared_ptr<GameModel> game = [] {
    auto model = std::make_shared<GameModel>();
    model->Parse(JsonAttrParser().ParseString(
        R"({"languages": {"languages": [{"id": "en", "enabled_campaign": true}, {"id": "fr"}]}})"));
    // The sections the game's installers register for the player's own keys.
    model->Player()->Sections.Register(std::make_shared<PlayerAdsReminderModel>());
    model->Player()->Sections.Register(std::make_shared<PlayerGameTypeReminderModel>());
    model->Player()->Sections.Register(std::make_shared<GameNotificationPlayerModel>());
    model->Player()->Sections.Register(std::make_shared<PlayerAchievementsModel>());
    model->Player()->Sections.Register(std::make_shared<PlayerMultiplayerModel>(model));
    auto events = std::make_shared<PlayerEventsModel>();
    // The events section is given its game before it is registered, so no parse meets it without
    // one.
    events->SetGame(model);
    model->Player()->Sections.Register(events);
    model->Player()->Sections.Register(std::make_shared<PlayerEventRankingSection>());
    model->Player()->Sections.Register(std::make_shared<PlayerDailyPuzzleSection>());
    // The results of these two calls are dropped: they are made for what they do to the player,
    // not for what they return.
    PlayerCollectionSection::Of(*model->Player());
    PlayerDailyGoalSection::Of(*model->Player());
    return model;
  }();
  AttrPtr<Attr> node = ParseFuzzJson(data, size);
  if (!node) return 0;
  PlayerParser parser(game->Player(), game, game->Config(), nullptr);
  parser.Parse(node);
  const std::string written = JsonAttrSerializer().SerializeString(parser.Serialize(game->Player()));
  parser.Parse(JsonAttrParser().ParseString(written));
  const std::string again = JsonAttrSerializer().SerializeString(parser.Serialize(game->Player()));
  FuzzCheck(JsonAttrParser().ParseString(again)->AsDic()->Count() >= 48, "keys of the document missing");
  // The core's and every section's keys, each at its place in the save order.
  int32_t place = 0;
  const AttrPtr<AttrDic> keys = JsonAttrParser().ParseString(again)->AsDic();
  // Places may repeat but never fall: 3, 7, 7 passes, while 7, 3 fails at the second key. As the
  // count starts at 0, a key whose place is negative fails too, even as the first one.
  for (const auto& [key, value] : *keys) {
    FuzzCheck(PlayerSaveOrder::Of(key) >= place, "a key out of the save order");
    place = PlayerSaveOrder::Of(key);
  }
  return 0;
}
