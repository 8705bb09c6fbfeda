// Outside configuration documents through the configuration parser and the game model's reward
// stacks. Faults of the document end in the project's exceptions; anything else is a finding.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/script-events/ScriptModelParser.hpp"
#include "game/ads-notifications/NotificationConfigParser.hpp"
#include "game/model/ConfigParser.hpp"
#include "game/model/GameModel.hpp"
#include "game/progression/GoalsTypeModelParser.hpp"
#include "game/store/StoreParser.hpp"
#include "platform/engyn/core/Exceptions.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Lanternfold::Attributes;
  AttrPtr<Attr> tree;
  try {
    tree = JsonAttrParser().Parse(std::span<const uint8_t>(data, size));
  } catch (const Engyn::Exception&) {
    return 0;
  }
  if (!tree) return 0;
  auto game = std::make_shared<GameModel>();
  ConfigParser parser(game->Config(), std::make_shared<StoreParser>(game->Config()->Store()),
                      std::make_shared<GoalsTypeModelParser>(),
                      std::make_shared<Lanternfold::ScriptEvents::ScriptModelParser>(),
                      std::make_shared<NotificationConfigParser>());
  try {
    parser.Parse(tree);
    game->Parse(tree);
  } catch (const Engyn::Exception&) {
    // A negative amount in a reward is a configuration fault the loader reports.
  }
  return 0;
}
