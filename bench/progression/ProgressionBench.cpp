// One script event dispatched to 30 achievements of 10 goals each, every goal listening: the
// event that feeds one achievement's goals, and one that matches nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/script-events/ScriptEventProcessor.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/progression/AchievementConditionEventBased.hpp"
#include "game/progression/GoalsModel.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

using namespace Lanternfold::Attributes;

struct Setup {
  Engyn::HeadlessHost host;
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<Lanternfold::ScriptEvents::ScriptEventProcessor> processor =
      std::make_shared<Lanternfold::ScriptEvents::ScriptEventProcessor>();
  std::vector<std::shared_ptr<GoalsModel>> achievements;

  Setup() {
    for (int a = 0; a < 30; ++a) {
      GoalsTypeModel::Goals goals;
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
      achievements.push_back(std::move(model));
    }
    player->Init(1, std::make_shared<ResourcePool>());
  }
};

void BM_DispatchToOneAchievement(benchmark::State& state) {
  Setup setup;
  const std::string name = "type_7";
  auto args = MakeAttr<AttrDic>();
  args->SetValue("value", int64_t{1});
  for (auto _ : state) setup.processor->Process(name, args);
}
BENCHMARK(BM_DispatchToOneAchievement);

void BM_DispatchMatchingNothing(benchmark::State& state) {
  Setup setup;
  const std::string name = "play_multiplayer";
  auto args = MakeAttr<AttrDic>();
  args->SetValue("value", int64_t{1});
  for (auto _ : state) setup.processor->Process(name, args);
}
BENCHMARK(BM_DispatchMatchingNothing);

}  // namespace
