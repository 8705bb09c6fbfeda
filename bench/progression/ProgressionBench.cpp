// One script event dispatched to 30 achievements of 10 goals each, every goal listening: the
// event that feeds one achievement's goals, and one that matches nothing. Then the achievements
// model over a table of 30 achievements of 10 goals: its Init (parse, records, retroactive pass,
// sort, listening), and one wallet change with every goal registered.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/script-events/ScriptEventProcessor.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/progression/AchievementConditionEventBased.hpp"
#include "game/progression/AchievementsModel.hpp"
#include "game/progression/GoalsModel.hpp"
#include "game/progression/PlayerAchievementsModel.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

using namespace Lanternfold::Attributes;

// The host is the first member, so it exists before the player, processor and models are made and
// goes away after them.
struct Setup {
  Engyn::HeadlessHost host;
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<Lanternfold::ScriptEvents::ScriptEventProcessor> processor =
      std::make_shared<Lanternfold::ScriptEvents::ScriptEventProcessor>();
  std::vector<std::shared_ptr<GoalsModel>> achievements;

  // The ten goals of achievement `a` share the type "type_a", so 300 conditions are spread over 30
  // event names, ten to a name.
  Setup() {
    for (int a = 0; a < 30; ++a) {
      GoalsTypeModel::Goals goals;
      // Starts again at zero for each achievement and carries the sum of the earlier thresholds
      // into the next condition: goal 0 gets 0, goal 1 gets 1 << 40, goal 2 gets 2 << 40. The
      // shift needs int64_t, since 1 << 40 overflows an int.
      int64_t previous = 0;
      for (int g = 0; g < 10; ++g) {
        // Thresholds no run reaches: every goal stays registered.
        const int64_t value = int64_t{1} << 40;
        auto condition =
            std::make_shared<AchievementConditionEventBased>("type_" + std::to_string(a), value, previous);
        previous += value;
        goals.push_back(std::make_shared<GoalTypeModel>(
            std::to_string(g), GoalTypeModel::Conditions{condition}, nullptr, nullptr));
      }
      auto model = std::make_shared<GoalsModel>();
      model->Init({}, std::make_shared<GoalsTypeModel>(std::move(goals)), processor, player);
      // The vector keeps a reference to each model for as long as the setup lives; the local
      // pointer is gone at the end of the pass.
      achievements.push_back(std::move(model));
    }
    player->Init(1, std::make_shared<ResourcePool>());
  }
};

void BM_DispatchToOneAchievement(benchmark::State& state) {
  Setup setup;
  // Matches the achievement built with a = 7, so ten of the 300 conditions are fed. The name and
  // arguments are made once, outside the loop, to keep their allocation out of the time.
  const std::string name = "type_7";
  auto args = MakeAttr<AttrDic>();
  args->SetValue("value", int64_t{1});
  for (auto _ : state) setup.processor->Process(name, args);
}
BENCHMARK(BM_DispatchToOneAchievement);

void BM_DispatchMatchingNothing(benchmark::State& state) {
  Setup setup;
  // No condition carries this name, as the setup registers only "type_0" to "type_29". What
  // remains is the cost of an event nobody wants.
  const std::string name = "play_multiplayer";
  auto args = MakeAttr<AttrDic>();
  args->SetValue("value", int64_t{1});
  for (auto _ : state) setup.processor->Process(name, args);
}
BENCHMARK(BM_DispatchMatchingNothing);

// A player at level 7 with its records, and a table of 30 achievements of 10 goals each, over the
// statistics, event and resource kinds, with thresholds no run reaches.
struct ModelSetup {
  Engyn::HeadlessHost host;
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<PlayerAchievementsModel> records = std::make_shared<PlayerAchievementsModel>();
  std::shared_ptr<Lanternfold::ScriptEvents::ScriptEventProcessor> processor =
      std::make_shared<Lanternfold::ScriptEvents::ScriptEventProcessor>();
  std::shared_ptr<ConfigModel> config = std::make_shared<ConfigModel>();
  // Default member initialisers run in declaration order, and this one reads `processor`, so it
  // must stay below it.
  std::shared_ptr<AchievementsModel> model =
      std::make_shared<AchievementsModel>(processor, nullptr, nullptr, nullptr);

  ModelSetup() {
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>();
    data.PlayerStatistics = std::make_shared<PlayerStatistics>(player.get());
    data.LanguagesProgressionData = std::make_shared<LanguagesProgressionData>();
    // The level has to be written before the next statement moves `data` into the player.
    data.LanguagesProgressionData->GetLanguageStoredData("en")->Level = 7;
    player->Init(std::move(data));
    player->Sections.Register(records);
    // Indexed by a % 5, so each kind serves six achievements; a = 7 takes index 2,
    // "event_collect".
    const char* types[] = {"use_hint_powerup", "send_invitation", "event_collect", "combos", "add_friend"};
    std::string entries;
    for (int a = 0; a < 30; ++a) {
      std::string goals, rewards;
      for (int g = 0; g < 10; ++g) {
        goals += std::string(g ? "," : "") + "100000000";
        rewards += std::string(g ? "," : "") + R"({"gold":5})";
      }
      // The display order falls as the index rises, from 30 for a0 to 1 for a29. The table is
      // therefore in the reverse of ascending display order, which keeps the sort from meeting a
      // list already in place.
      entries += std::string(a ? "," : "") + R"({"id":"a)" + std::to_string(a) + R"(","type":")" +
                 types[a % 5] + R"(","display_order":)" + std::to_string(30 - a) +
                 R"(,"enabled":true,"goals":[)" + goals + R"(],"rewards":[)" + rewards + "]}";
    }
    const std::string table =
        R"({"globals":[{"key":"enabled","value":true}],"achievements":[)" + entries + "]}";
    // The achievements table is the last argument; the other tables are empty dictionaries, so
    // nothing else adds to the config.
    config->Init(MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
                 MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr, nullptr, nullptr,
                 JsonAttrParser().ParseString(table));
  }
  // The destructor body runs before any member is destroyed, so the model is disposed while the
  // player, processor and config it was given still exist.
  ~ModelSetup() { model->Dispose(); }
};

// One model is initialised again on every pass with no Dispose between, so from the second pass on
// the time includes Init dealing with the state left by the pass before. The counter reads 30 when
// the whole table was taken.
void BM_AchievementsInit(benchmark::State& state) {
  ModelSetup setup;
  for (auto _ : state) setup.model->Init(setup.player, setup.config);
  state.counters["achievements"] = static_cast<double>(setup.model->Achievements().size());
}
BENCHMARK(BM_AchievementsInit)->Unit(benchmark::kMicrosecond);

void BM_AchievementsWalletChange(benchmark::State& state) {
  ModelSetup setup;
  // Done once before the loop, so that the goals are listening and the passes time nothing but the
  // wallet change and its effects.
  setup.model->Init(setup.player, setup.config);
  for (auto _ : state) setup.player->Resources().Add("event_points", 1);
}
BENCHMARK(BM_AchievementsWalletChange);

}  // namespace
