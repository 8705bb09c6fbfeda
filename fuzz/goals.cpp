// The goals: the configuration's "goals" table (definitions with their "and"/"or" conditions) and
// the player's saved "goals" states read against it, then initialised and fed a few events. A
// definition that cannot be read is left out; nothing may throw, and the states written back,
// read again, are written the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/script-events/ScriptEventProcessor.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/progression/GoalsModel.hpp"
#include "game/progression/GoalsModelParser.hpp"
#include "game/progression/GoalsTypeModelParser.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

using namespace Lanternfold::Attributes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Made on the first input and never deleted, so one host lasts for the whole run and no
  // destructor of it runs at exit.
  static Engyn::HeadlessHost* host = new Engyn::HeadlessHost();
  (void)host;
  AttrPtr<Attr> node = ParseFuzzJson(data, size);
  if (!node) return 0;
  const AttrPtr<AttrDic> document = node->AsDic();
  auto definitions = GoalsTypeModelParser().Parse(document->Get("goals"));
  FuzzCheck(definitions != nullptr, "no definitions");
  // Looking each goal up by its own id shows that ids are unique: if two goals shared "a", the
  // lookup could return only one of them and the other would fail here.
  for (const auto& goal : *definitions)
    FuzzCheck(definitions->GetGoalById(goal->Id()) == goal, "a repeated id");

  auto config = std::make_shared<ConfigModel>();
  config->Init(MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
               MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), {}, {}, definitions, nullptr, nullptr, nullptr,
               nullptr);
  auto processor = std::make_shared<Lanternfold::ScriptEvents::ScriptEventProcessor>();
  auto player = std::make_shared<PlayerModel>();
  auto goals = std::make_shared<GoalsModel>();
  GoalsModelParser parser(goals, config, processor, player);
  parser.Parse(document->Get("saved"));
  for (const auto& goal : goals->Goals()) {
    // Extra counters are allowed, missing ones are not: a goal with two conditions passes with two
    // or three counters and fails with one.
    FuzzCheck(goal->RepetitionsValidated().size() >= goal->TypeModel()->GetConditions().size(),
              "a counter missing");
    const float progress = goals->GetGoalProgress(goal.get());
    FuzzCheck(progress <= 1.f, "progress above 1");
  }
  // The first output is the baseline, not the input, since the input may hold entries that are not
  // written back in the same form.
  const std::string once = JsonAttrSerializer().SerializeString(parser.Serialize(*goals));
  auto again = std::make_shared<GoalsModel>();
  // The second read has the same configuration but no processor and no player, so the states must
  // come back the same without either.
  GoalsModelParser second(again, config, nullptr, std::weak_ptr<PlayerModel>());
  second.Parse(JsonAttrParser().ParseString(once));
  FuzzCheck(JsonAttrSerializer().SerializeString(second.Serialize(*again)) == once, "the states changed");

  // The player gets its resource pool only after both reads, so parsing has to manage without it,
  // while events and claims run with it.
  player->Init(1, std::make_shared<ResourcePool>());
  const AttrPtr<AttrList> events = document->Get("events")->AsList();
  int sent = 0;
  for (const auto& event : *events) {
    // At most 16 events are processed, as the 17th ends the loop; this bounds the work a long list
    // can cause.
    if (++sent > 16) break;
    const AttrPtr<AttrDic> fields = AttrPtr<Attr>(event)->AsDic();
    processor->Process(fields->GetValue("name")->ToString(), fields->Get("args"));
  }
  // Claims wait until the events are through, because these may complete goals too.
  for (const auto& goal : goals->Goals())
    if (goal->Completed() && !goal->Claimed()) goals->ClaimGoal(goal->Id(), "a");
  goals->Dispose();
  FuzzCheck(goals->ListenerCount() == 0, "a registration left");
  return 0;
}
