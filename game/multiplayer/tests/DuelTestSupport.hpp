#pragma once
// A game model parsed from a "multiplayer" table, its player at a campaign level with a wallet,
// and the player's duel section registered on it, under a fake clock.
#include <memory>
#include <string>
#include <utility>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/utils/DateTime.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace DuelTest {

inline Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Json(const std::string& text) {
  return Lanternfold::Attributes::JsonAttrParser().ParseString(text)->AsDic();
}

// Seconds since 1970 of a UTC date and time.
inline int64_t Utc(int year, int month, int day, int hour = 0, int minute = 0) {
  return Lanternfold::Utils::TimeUtils::GetTimestamp(
      Lanternfold::Utils::DateTime(year, month, day, hour, minute, 0, Lanternfold::Utils::DateTimeKind::Utc));
}

struct DuelWorld {
  // 2026-01-01 12:00 UTC unless set.
  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>();
  Engyn::Testing::ScopedClock scopedClock{clock};
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<PlayerModel> player;
  std::shared_ptr<PlayerMultiplayerModel> duels;

  // `table` is the "multiplayer" table's JSON; the player stands at `level` with `trophies`.
  explicit DuelWorld(const std::string& table = "{}", int32_t level = 12, int64_t trophies = 0) {
    SetTime(Utc(2026, 1, 1, 12));
    game->Parse(Json(R"({"multiplayer": )" + table + "}"));
    player = game->Player();
    duels = std::make_shared<PlayerMultiplayerModel>(game);
    player->Sections.Register(duels);
    PlayerModel::InitData d;
    d.Name = "Moss";
    d.Resources = std::make_shared<ResourcePool>(ResourcePool{{"trophies", trophies}, {"travel_points", 70}});
    d.CampaignLanguage = "en";
    d.TutorialPopupsHistory = std::make_shared<TutorialPopupsHistoryModel>();
    auto record = std::make_shared<LanguageStoredData>();
    record->Level = level;
    d.LanguagesProgressionData =
        std::make_shared<LanguagesProgressionData>(LanguagesProgressionData::Records{{"en", record}});
    player->Init(std::move(d));
    duels->Read(*Json("{}"));
  }
  void SetTime(int64_t seconds) {
    clock->SetUtcTicks(Engyn::Clock::UnixEpochTicks + seconds * Engyn::Clock::TicksPerSecond);
  }
  const MultiplayerModel& Config() const { return *game->MultiplayerModel(); }
  // Delivers a duel level tab of `count` boards.
  void LoadLevels(int count) {
    std::string tab = "{";
    for (int i = 1; i <= count; ++i)
      tab += (i > 1 ? "," : "") + std::string("\"l") + std::to_string(i) +
             "\":{\"level_id\":" + std::to_string(i) +
             R"(,"data":{"letters":["a","t"],"board":[["a","t"]]}})";
    game->MultiplayerModel()->DataHandler()->HandleData(*Json(tab + "}"));
  }
};

}  // namespace DuelTest
