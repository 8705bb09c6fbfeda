#pragma once
// A day on a fake local clock, the daily puzzles of December 2026 with their month chests, and a
// player whose wallet the daily model resets.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/utils/DateTime.hpp"
#include "game/map/LivesModel.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/DailyPuzzleCollection.hpp"
#include "game/model/DailyPuzzleModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace DailyTest {

using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrPtr;

inline AttrPtr<AttrDic> Json(const std::string& text) {
  return Lanternfold::Attributes::JsonAttrParser().ParseString(text)->AsDic();
}

// Seconds since the epoch of the UTC midnight starting the day.
inline int64_t UtcMidnight(int year, int month, int day) {
  return (Lanternfold::Utils::DateTime(year, month, day).Ticks() - Engyn::Clock::UnixEpochTicks) /
         Engyn::Clock::TicksPerSecond;
}

// The chests of every month but February, four of them; February has two.
constexpr const char* kDailySection = R"({
  "config": [{"words_amount": 1, "reward_data": [1]}],
  "monthly_rewards_v2": [
    {"month": 0, "rewarded_days": [5, 15, 25, 40],
     "rewards": [{"gold": 10}, {"gold": 20}, {"hint_power_up": 1}, {"gold": 200}]},
    {"month": 2, "rewarded_days": [3, 6], "rewards": [{"gold": 1}, {"gold": 2}]}],
  "daily_rewards": [{"rewards": {"gold": 1}, "weight": 1}]})";

inline std::string PuzzleJson(int year, int month, int day) {
  return "{\"year\":" + std::to_string(year) + ",\"month\":" + std::to_string(month) +
         ",\"day\":" + std::to_string(day) + R"(,"data":{"letters":["c","a","t"],"board":[["c","a","t"]]}})";
}

// A daily tab with a puzzle for each of the days of the month.
inline std::string PuzzleTab(int year, int month, const std::vector<int>& days) {
  std::string tab = "[";
  for (int day : days) tab += (tab.size() > 1 ? "," : "") + PuzzleJson(year, month, day);
  return tab + "]";
}

struct DailyWorld {
  // Local time two hours east of UTC; the clock at `hour` local on the day given.
  explicit DailyWorld(int year = 2026, int month = 12, int day = 29, int hour = 12,
                      const std::string& section = kDailySection)
      : clock(std::make_shared<Engyn::FakeClock>(Engyn::Clock::UnixEpochTicks +
                                                 (UtcMidnight(year, month, day) + (hour - 2) * 3600LL) *
                                                     Engyn::Clock::TicksPerSecond)),
        scopedClock(clock) {
    UseSection(section);
  }

  // A game model anew, whose daily puzzles are read from `section`.
  void UseSection(const std::string& section) {
    game = std::make_shared<GameModel>();
    game->SetLevelManager(levels);
    auto config = Lanternfold::Attributes::MakeAttr<AttrDic>();
    config->Set("daily_puzzles_v2", Json(section));
    game->Parse(config);
    collection = game->DailyPuzzles();
  }

  // The daily tab with puzzles for the days given of the month (each tab replaces the last).
  void SetPuzzles(int year, int month, const std::vector<int>& days) {
    levels->HandleTab(LevelManager::LevelType::DAILY,
                      *LevelManager::TabContent(Lanternfold::Attributes::JsonAttrParser().ParseString(
                          PuzzleTab(year, month, days))));
  }
  void SetPuzzles(int year, int month, int fromDay, int toDay) {
    std::vector<int> days;
    for (int day = fromDay; day <= toDay; ++day) days.push_back(day);
    SetPuzzles(year, month, days);
  }
  std::shared_ptr<DailyPuzzleModel> Puzzle(int year, int month, int day) const {
    return collection->GetPuzzleForDay(Lanternfold::Utils::DateTime(year, month, day));
  }
  // A daily model from the player save `save` and records, the player's (made anew with it).
  std::shared_ptr<PlayerDailyPuzzleModel> Model(const std::string& save = "{}",
                                                PlayerDailyPuzzleModel::FinishedMap records = {}) {
    auto model =
        std::make_shared<PlayerDailyPuzzleModel>(*Json(save), nullptr, std::move(records), collection);
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>(ResourcePool{{"gold", 100}});
    data.LivesModel = std::make_shared<LivesModel>();
    data.CampaignLanguage = "en";
    data.LanguagesProgressionData =
        std::make_shared<LanguagesProgressionData>(LanguagesProgressionData::Records{});
    data.PlayerDailyPuzzleModel = model;
    data.TutorialPopupsHistory = std::make_shared<TutorialPopupsHistoryModel>();
    player = std::make_shared<PlayerModel>();
    player->Init(std::move(data));
    return model;
  }
  void AdvanceDays(double days) { clock->AdvanceWall(days * 86'400); }

  // The configuration's globals and economy from JSON; by default repeats allowed at 30 gold, 60 for
  // an earlier month's puzzle.
  void Configure(const std::string& globals = R"({"can_repeat_daily_puzzle": true})",
                 const std::string& economy = R"({"daily_puzzle_repeat_cost": {"gold": 30},
                                                  "daily_puzzle_old_repeat_cost": {"gold": 60}})") {
    using Lanternfold::Attributes::MakeAttr;
    game->Config()->Init(Json(globals), Json(economy), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
                         MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr, nullptr, nullptr,
                         nullptr);
  }
  // The player and game a screen's components are given.
  void Bind(Lanternfold::Dependency::IBindingContainer& c) const {
    c.Bind<PlayerModel>().ToInstance(player);
    c.Bind<GameModel>().ToInstance(game);
  }

  Lanternfold::Utils::ScopedLocalOffset zone{2 * 3600};
  std::shared_ptr<Engyn::FakeClock> clock;
  Engyn::Testing::ScopedClock scopedClock;
  std::shared_ptr<LevelManager> levels = std::make_shared<LevelManager>();
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<DailyPuzzleCollection> collection;
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
};

}  // namespace DailyTest
