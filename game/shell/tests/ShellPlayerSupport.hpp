/*
 * Builds an initialised PlayerModel for tests in one call: the level goes into an "en" progression
 * record, the other parts into the init data, and Init then takes that data by move.
 */
#pragma once
// A player for the shell's screen tests: a wallet, lives, settings and the store's catalogue.
#include <memory>

#include "game/map/LivesModel.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerSettings.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"

namespace ShellTest {

inline std::shared_ptr<PlayerModel> MakePlayer(int32_t level = 5,
                                               ResourcePool wallet = ResourcePool{{"gold", 100}},
                                               std::shared_ptr<PlayerSettings> settings = nullptr) {
  auto record = std::make_shared<LanguageStoredData>();
  record->Level = level;
  PlayerModel::InitData data;
  data.Resources = std::make_shared<ResourcePool>(std::move(wallet));
  data.LivesModel = std::make_shared<LivesModel>();
  // Settings passed in are moved through, so the caller can keep its own handle to the same
  // object; a null gets fresh defaults.
  data.PlayerSettings = settings ? std::move(settings) : std::make_shared<PlayerSettings>();
  // Must equal the key of the record below, which carries the level.
  data.CampaignLanguage = "en";
  data.LanguagesProgressionData =
      std::make_shared<LanguagesProgressionData>(LanguagesProgressionData::Records{{"en", record}});
  data.TutorialPopupsHistory = std::make_shared<TutorialPopupsHistoryModel>();
  auto player = std::make_shared<PlayerModel>();
  player->Init(std::move(data));
  return player;
}

}  // namespace ShellTest
