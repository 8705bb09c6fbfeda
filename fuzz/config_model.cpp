// The configuration document through the configuration parser, the game model's reward stacks
// and its event skins.
// A document may fail only as documented: a negative amount in a pool (ResourceException), a
// store id twice in one of the store's lists (ArgumentError).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/script-events/ScriptModelParser.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/ads-notifications/NotificationConfigParser.hpp"
#include "game/events/EventsSkinsModel.hpp"
#include "game/model/ConfigParser.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/GameModelRewardStacks.hpp"
#include "game/model/ResourceException.hpp"
#include "game/progression/GoalsTypeModelParser.hpp"
#include "game/store/StoreParser.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

// Reads one document twice: ConfigParser fills the game model's own configuration, then
// GameModel::Parse takes the same tree. The documented failures end the run quietly at either
// step. The skins and reward stacks are inspected only after both have succeeded.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> document = ParseFuzzJson(data, size);
  if (!document) return 0;
  GameModel game;
  const std::shared_ptr<ConfigModel>& config = game.Config();
  ConfigParser parser(config, std::make_shared<StoreParser>(config->Store()),
                      std::make_shared<GoalsTypeModelParser>(),
                      std::make_shared<Lanternfold::ScriptEvents::ScriptModelParser>(),
                      std::make_shared<NotificationConfigParser>());
  try {
    // Compares shared pointers, so the parser must return the very object it was given; an equal
    // copy would fail. ResourceException is caught only around game.Parse below.
    FuzzCheck(parser.Parse(document) == config, "the parser fills another model");
  } catch (const Engyn::ArgumentError&) {
    return 0;
  }
  FuzzCheck(!config->ToString().empty(), "the model has no text form");
  try {
    game.Parse(document);
  } catch (const ResourceException&) {
    return 0;
  } catch (const Engyn::ArgumentError&) {
    return 0;
  }
  // The skins pointer may be null after a successful parse, and the skin checks are then skipped.
  if (const auto& skins = game.EventsSkinsModel()) {
    FuzzCheck(skins->DefaultSkinData().Id == EventsSkinsModel::kDefaultSkinId,
              "the default skin has another id");
    (void)skins->CurrentSkinData();
  }
  size_t entries = 0;
  for (const char* id :
       {GameModelRewardStacks::kDailyPuzzleStackId, GameModelRewardStacks::kMultiplayerRewardStackId})
    entries += game.GameModelRewardStacks()->GetRewards(id).size();
  // Ties the output to the input size: a 40-byte document may give at most 40 entries over both
  // stacks together, which catches a small document that expands into huge reward lists.
  FuzzCheck(entries <= size, "more reward entries than bytes");
  return 0;
}
