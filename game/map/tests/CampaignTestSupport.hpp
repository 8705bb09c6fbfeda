#pragma once
// Small pieces the campaign and infinite-content handlers' tests build their cases from: a player
// in "en", levels in a level manager, a map of cells and a configuration document.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/map/MapCellData.hpp"
#include "game/map/MapModel.hpp"
#include "game/map/MapModelLoader.hpp"
#include "game/map/tests/ModeHandlerFakes.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"

namespace CampaignTest {

using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrPtr;

inline AttrPtr<AttrDic> Json(const std::string& text) {
  return Lanternfold::Attributes::JsonAttrParser().ParseString(text)->AsDic();
}

inline std::shared_ptr<PlayerModel> Player(int32_t currentLevel = 1) {
  auto player = std::make_shared<PlayerModel>();
  player->SetCampaignLanguage("en");
  player->SetHighestLevelNotCompleted(currentLevel);
  return player;
}

struct LevelRow {
  int32_t number;
  std::string reward;  // a resource pool in JSON, "" for none
};

// A level manager whose campaign holds the levels 1 to `count`, with the rewards given.
inline std::shared_ptr<LevelManager> Levels(int32_t count, const std::vector<LevelRow>& rewards = {}) {
  std::string tab = "{";
  for (int32_t n = 1; n <= count; ++n) {
    std::string reward;
    for (const auto& row : rewards)
      if (row.number == n) reward = R"(,"reward":)" + row.reward;
    tab += (n > 1 ? "," : "") + std::string("\"") + std::to_string(n) + R"(":{"level_id":)" +
           std::to_string(n) + reward + R"(,"data":{"letters":["c","a","t"],"board":[["c","a","t"]]}})";
  }
  tab += "}";
  auto manager = std::make_shared<LevelManager>();
  manager->HandleTab(LevelManager::LevelType::STANDARD, *Json(tab));
  return manager;
}

struct CellRow {
  int32_t levels;
  std::string background = "bg";
  std::string particles = "";
};

// A map of cells linked as the loader links them (the first cell starts at level 1).
inline std::shared_ptr<MapModel> Map(const std::vector<CellRow>& rows) {
  std::vector<std::shared_ptr<MapCellData>> cells;
  for (const auto& row : rows)
    cells.push_back(std::make_shared<MapCellData>(nullptr, "forest", "node", row.background, row.particles,
                                                  PathData(), row.levels, "tid_place", "tid_country", 0));
  MapModelLoader::UpdateMapCellExternalData(cells);
  return std::make_shared<MapModel>(std::move(cells), nullptr);
}

}  // namespace CampaignTest
