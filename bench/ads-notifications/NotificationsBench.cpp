// The local notifications built when the app leaves the foreground, over the shipped "notifications"
// rows: a player on level 6 with it in progress, ad removal running and an animal to rescue (the
// hint, three daily rewards, the last resort, the ad removal's end and two rescue series), the
// "nextNotif" cache written each time. The goal: the list in at most 1 ms.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/ads-notifications/GameNotificationManager.hpp"
#include "game/ads-notifications/NotificationModel.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

using namespace Lanternfold::Attributes;

void BM_BuildShippedList(benchmark::State& state) {
  Engyn::HeadlessHost host;
  Engyn::Prefs::SetCurrent(std::make_shared<Engyn::Prefs>());
  std::ifstream file(std::string(MG_SOURCE_DIR) + "/content-src/game.json");
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto shipped = JsonAttrParser().ParseString(text);
  auto model = std::make_shared<NotificationModel>(
      shipped->AsDic()->Get("config")->AsDic()->Get("globals")->AsDic()->Get("notifications"));

  auto levels = std::make_shared<LevelManager>();
  LevelManager::StandardLevelDataHandler(*levels).HandleData(
      *JsonAttrParser()
           .ParseString(
               R"({"a": {"level_id": 6, "data": {"letters": ["c", "a", "t", "s", "o", "w"],
          "board": [["c", "a", "t", "s"], ["o", "", "", ""], ["w", "", "", ""]]}}})")
           ->AsDic());
  LanguagesProgressionData::Records records;
  auto record = std::make_shared<LanguageStoredData>();
  record->Level = 6;
  records.emplace_back("en", record);
  PlayerModel::InitData data;
  data.CampaignLanguage = "en";
  data.LanguagesProgressionData = std::make_shared<LanguagesProgressionData>(std::move(records));
  data.Resources = std::make_shared<ResourcePool>(ResourcePool{{"timed_no_ads", 86400}});
  data.SavedLevel = std::make_shared<SavedLevelModel>(6, 0, 3, 4, 0, 0, 0);
  auto player = std::make_shared<PlayerModel>();
  PlayerCollectionSection::Of(*player).SetSavingAnimalForInit(std::make_shared<SavingAnimalModel>(
      *JsonAttrParser().ParseString(R"({"anid": "fox", "rgid": "forest"})")->AsDic(), nullptr, nullptr));
  player->Init(std::move(data));

  GameNotificationManager manager;
  manager.SetLevelManager(levels);
  manager.Init(nullptr, player, model);
  size_t built = 0;
  for (auto _ : state) {
    auto list = manager.Notifications();
    built = list.size();
    benchmark::DoNotOptimize(list);
  }
  state.counters["notifications"] = static_cast<double>(built);
}
BENCHMARK(BM_BuildShippedList)->Unit(benchmark::kMicrosecond);

}  // namespace
