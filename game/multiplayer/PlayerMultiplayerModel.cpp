/*
 * Keeps a player's duel progress: chest victories, milestones, levels, bot opponent, trophies by
 * week and recent answer times, and loads and saves it as one section of the player document.
 * Settings come from the game's configuration, looked up at each use through a weak pointer, so
 * the methods carry on with defaults when the game is gone. Results feed the chest through a
 * token: AddResult grants it, ConsumeVictoryToken turns it into a counted victory. LogSpeed fills
 * the time queues, and SetCurrentGameData uses them with the matchmaking points to set up the next
 * opponent.
 */
#include "game/multiplayer/PlayerMultiplayerModel.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/utils/SaturatingTruncate.hpp"
#include "framework/utils/SeededRandom.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerSaveOrder.hpp"
#include "game/model/QPResourcesUtils.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;
using Lanternfold::Utils::SaturatingTruncate;
using Lanternfold::Utils::TimeUtils;
using ResourceType = QPResourcesUtils::ResourceType;

namespace {

// Narrows without wrapping round: 3,000,000,000 becomes 2,147,483,647 instead of a negative
// number.
int32_t ClampToInt(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The value items of a saved list; an item that is no value is skipped, with one log per list.
template <class Read>
void ReadList(const AttrDic& section, std::string_view key, Read read) {
  AttrPtr<Attr> node;
  // A missing or null list is not an error: nothing is read and the target stays as Reset left it,
  // empty.
  if (!section.TryGet(key, node) || !node) return;
  bool skipped = false;
  const AttrPtr<AttrList> items = node->AsList();
  for (const auto& item : *items) {
    if (item && item->IsValue())
      read(*item->AsValue());
    else
      skipped = true;
  }
  if (skipped)
    Log::e("PlayerMultiplayerModel: entries of \"" + std::string(key) + "\" that are no value are skipped");
}

}  // namespace

// Reset already asks for the configuration. If the game cannot be locked yet, the chest objective
// starts at 0 and gets its configured value at a later Reset, such as the one that begins Read.
PlayerMultiplayerModel::PlayerMultiplayerModel(std::weak_ptr<GameModel> game) : _game(std::move(game)) {
  Reset();
}

int32_t PlayerMultiplayerModel::SaveOrder() const {
  return PlayerSaveOrder::Of(kKey);
}

// The pointer is borrowed: the lock taken here ends on return, so it is valid just as long as the
// game keeps its model. Use it within the call and do not store it. Null means there is no game or
// no configuration.
const MultiplayerModel* PlayerMultiplayerModel::Configuration() const {
  auto game = _game.lock();
  return game ? game->MultiplayerModel().get() : nullptr;
}

std::shared_ptr<PlayerModel> PlayerMultiplayerModel::Player() const {
  auto game = _game.lock();
  return game ? game->Player() : nullptr;
}

// The chest objective is the one value that comes from the configuration; Parse relies on it being
// set here when the save holds no usable objective.
void PlayerMultiplayerModel::Reset() {
  const MultiplayerModel* config = Configuration();
  _milestonesRewardClaimed.clear();
  _opponentAverageTime.clear();
  _playerAverageTime.clear();
  _level = 0;
  _winStreak = 0;
  _chestAvailabilityTimestamp = 0;
  _victoriesAchievedForChest = 0;
  _victoriesObjectiveForChest = config ? config->Settings().VictoriesCountForChest : 0;
  _hasVictoryToken = false;
  _botId = 0;
  _gameCount = 0;
  Weeks = {};
  DefeatCount = 0;
  LastTrophiesShown = 0;
  MatchMakingPoints = 0;
  MaxTrophies = 0;
  CurrentGame = {};
}

void PlayerMultiplayerModel::Read(const AttrDic& document) {
  // Resetting first means a document without the section, or with a malformed one, gives a fresh
  // state and not a mix with the previous player's values.
  Reset();
  AttrPtr<Attr> node;
  if (!document.TryGet(kKey, node)) return;
  if (!node || !node->IsDic()) {
    Log::e(MalformedSectionText);
    return;
  }
  // The whole document goes along with the section because the starting matchmaking points may
  // have to come from the saved wallet, which lies outside the section.
  Parse(*node->AsDic(), document);
}

void PlayerMultiplayerModel::Parse(const AttrDic& section, const AttrDic& document) {
  _botId = section.GetValue("opponent_id")->ToInt();
  _hasVictoryToken = section.GetValue("has_victory_token")->ToBool();
  MaxTrophies = section.GetValue("max_trophies")->ToInt();
  LastTrophiesShown = section.GetValue("last_trophies_shown")->ToInt();
  _gameCount = section.GetValue("game_count")->ToInt();
  _level = section.GetValue("level_id")->ToInt();
  DefeatCount = section.GetValue("defeat_count")->ToInt();
  _winStreak = section.GetValue("win_streak")->ToInt();
  // Saves from before the points existed start from the trophies. The wallet is not the player's
  // yet while the sections are read, so its saved amount is read as the parser reads it.
  if (section.ContainsKey("match_making_points")) {
    // The key's presence is tested, not its value, so a player whose points really are 0 keeps
    // them and is not started again from the trophies.
    MatchMakingPoints = section.GetValue("match_making_points")->ToInt();
  } else {
    const std::string trophies = QPResourcesUtils::ResourceTypeToName(ResourceType::MULTI_PLAYER_TROPHIES);
    // A negative saved amount counts as 0, and one beyond the int range is capped.
    MatchMakingPoints =
        ClampToInt(std::max<int64_t>(0, document.Get("resources")->AsDic()->GetValue(trophies)->ToLong()));
  }
  _chestAvailabilityTimestamp = section.GetValue("chest_available_timestamp")->ToLong();
  _victoriesAchievedForChest = section.GetValue("victories_achieved_for_chest")->ToInt();
  const int32_t objective = section.GetValue("victories_objective_for_chest")->ToInt();
  // An objective of 0 would be met by the very first victory, as 1 < 0 is false in
  // IncrementVictories, so a saved value that is not positive leaves the configured one in place.
  if (objective > 0) _victoriesObjectiveForChest = objective;
  ReadList(section, "milestones_claimed",
           [this](const AttrValue& v) { _milestonesRewardClaimed.push_back(v.ToInt()); });
  // Kept as saved, so a table that gets its rows back pays nothing twice.
  if (const MultiplayerModel* config = Configuration();
      config && config->HasClaimedIdPastTheList(_milestonesRewardClaimed))
    Log::e(
        "PlayerMultiplayerModel: a saved milestone id lies past the configured milestones; it reads as "
        "the last one claimed");
  ReadList(section, "player_times_list",
           [this](const AttrValue& v) { _playerAverageTime.push_back(v.ToFloat()); });
  ReadList(section, "opponent_times_list",
           [this](const AttrValue& v) { _opponentAverageTime.push_back(v.ToFloat()); });
  Weeks.TrophiesBestWeek = section.GetValue("trophies_best_week")->ToInt();
  Weeks.TrophiesCurrentWeek = section.GetValue("trophies_current_week")->ToInt();
  Weeks.TrophiesWeekSaved = section.GetValue("trophies_week_saved")->ToInt();
}

// The keys have to match those in Parse: a key renamed on one side alone loses its value at the
// next load.
void PlayerMultiplayerModel::Write(AttrDic& document) const {
  auto section = MakeAttr<AttrDic>();
  section->SetValue("chest_available_timestamp", _chestAvailabilityTimestamp);
  section->SetValue("victories_achieved_for_chest", _victoriesAchievedForChest);
  section->SetValue("victories_objective_for_chest", _victoriesObjectiveForChest);
  section->SetValue("opponent_id", _botId);
  section->SetValue("has_victory_token", _hasVictoryToken);
  // Written even when 0, so after the first save Parse finds the key and no longer falls back on
  // the trophies.
  section->SetValue("match_making_points", MatchMakingPoints);
  section->SetValue("defeat_count", DefeatCount);
  auto claimed = MakeAttr<AttrList>();
  for (int32_t id : _milestonesRewardClaimed) claimed->AddValue(id);
  section->Set("milestones_claimed", claimed);
  section->SetValue("max_trophies", MaxTrophies);
  section->SetValue("last_trophies_shown", LastTrophiesShown);
  section->SetValue("game_count", _gameCount);
  section->SetValue("win_streak", _winStreak);
  // Goes through LevelId and not the field, so an out-of-range level is brought back to 1 before
  // it is saved.
  section->SetValue("level_id", LevelId());
  section->SetValue("trophies_best_week", Weeks.TrophiesBestWeek);
  section->SetValue("trophies_current_week", Weeks.TrophiesCurrentWeek);
  section->SetValue("trophies_week_saved", Weeks.TrophiesWeekSaved);
  // Saved from oldest to newest. Parse appends in the same order, which matters because
  // ComputeAverageTime weighs a time by its position.
  auto playerTimes = MakeAttr<AttrList>();
  for (float time : _playerAverageTime) playerTimes->AddValue(time);
  section->Set("player_times_list", playerTimes);
  auto opponentTimes = MakeAttr<AttrList>();
  for (float time : _opponentAverageTime) opponentTimes->AddValue(time);
  section->Set("opponent_times_list", opponentTimes);
  document.Set(kKey, section);
  if (LastTrophiesShown == 0) LastTrophiesShown = MaxTrophies;
}

bool PlayerMultiplayerModel::IsChestActive() const {
  // The comparison is strict: the chest is still inactive in the very second it becomes available.
  // A timestamp of 0, as after Reset, counts as active.
  return _chestAvailabilityTimestamp < TimeUtils::Timestamp();
}

// Any result other than Success ends the streak but leaves a token already earned alone.
void PlayerMultiplayerModel::AddResult(BoardResult result) {
  ++_gameCount;
  if (result == BoardResult::Success) {
    // The token is a flag, not a counter: a second win before ConsumeVictoryToken adds nothing.
    if (IsChestActive()) _hasVictoryToken = true;
    ++_winStreak;
  } else {
    _winStreak = 0;
  }
}

// Returns the count including this victory, even when that victory completes the chest and the
// stored count goes back to 0. With an objective of 3, successive calls return 1, 2 and 3, and the
// next round starts from 0.
int32_t PlayerMultiplayerModel::IncrementVictories() {
  ++_victoriesAchievedForChest;
  if (_victoriesAchievedForChest < _victoriesObjectiveForChest) return _victoriesAchievedForChest;
  // Kept before the counter is cleared, because the caller needs the full count.
  const int32_t reached = _victoriesAchievedForChest;
  const MultiplayerModel* config = Configuration();
  const MultiplayerModel::Globals settings = config ? config->Settings() : MultiplayerModel::Globals{};
  _victoriesAchievedForChest = 0;
  // Taken anew from the configuration, so a changed objective applies from the next round while a
  // round under way keeps its own.
  _victoriesObjectiveForChest = settings.VictoriesCountForChest;
  switch (settings.CooldownType) {
    case MultiplayerModel::ChestCooldownType::COOLDOWN:
      _chestAvailabilityTimestamp = TimeUtils::Timestamp() + settings.ChestCooldownTime;
      break;
    case MultiplayerModel::ChestCooldownType::DAILY: {
      const auto day = TimeUtils::GetDateTime(TimeUtils::Timestamp()).Date();
      // Counts whole days from the start of today, not from now: with a value of 1 the chest comes
      // back when the next day starts, however late today it was completed.
      _chestAvailabilityTimestamp =
          TimeUtils::GetTimestamp(day) + settings.ChestCooldownData * TimeUtils::SecondsInADay;
      break;
    }
    // The old timestamp stays. If it has already passed, the chest remains active.
    case MultiplayerModel::ChestCooldownType::NO_COOLDOWN:
      break;
  }
  return reached;
}

// Does not test the token: a call without one still counts a victory, so that check belongs to the
// caller.
int32_t PlayerMultiplayerModel::ConsumeVictoryToken() {
  _hasVictoryToken = false;
  return IncrementVictories();
}

void PlayerMultiplayerModel::ReduceTimestampChest(int64_t seconds) {
  // Stops at 0: taking 300 from 1000 leaves 700, taking 1500 leaves 0, which IsChestActive reads
  // as available.
  _chestAvailabilityTimestamp = std::max<int64_t>(0, _chestAvailabilityTimestamp - seconds);
}

void PlayerMultiplayerModel::IncrementBotId() {
  const MultiplayerModel* config = Configuration();
  const int32_t count = config ? config->OpponentDataCount() : 0;
  if (count <= 0) {
    Log::e(MultiplayerModel::NoOpponentsText);
    _botId = 0;
    return;
  }
  // Steps through the opponents in a circle: of 3, id 2 is followed by 0. The sum is made in 64
  // bits so that the largest int does not overflow.
  _botId = static_cast<int32_t>((int64_t{_botId} + 1) % count);
  // In C++ the remainder keeps the sign of the dividend: a saved id of -5 with 3 opponents gives
  // -4 % 3 = -1, which becomes 2 here.
  if (_botId < 0) _botId += count;
}

int32_t PlayerMultiplayerModel::LevelId() const {
  ResetLevelIdIfInvalid();
  return _level;
}

// Levels run from 1 to the configured number. Being const, it repairs the stored level even from a
// read such as LevelId. When no levels are configured the value is left alone, so progress is not
// lost for want of a list.
void PlayerMultiplayerModel::ResetLevelIdIfInvalid() const {
  const MultiplayerModel* config = Configuration();
  const int32_t levels = config && config->Levels() ? config->Levels()->GetNumOfLevels() : 0;
  if (levels > 0 && (_level < 1 || _level > levels)) _level = 1;
}

void PlayerMultiplayerModel::IncrementLevel() {
  ResetLevelIdIfInvalid();
  const MultiplayerModel* config = Configuration();
  const int32_t levels = config && config->Levels() ? config->Levels()->GetNumOfLevels() : 0;
  // Wraps after the last level: with 10 levels, 9 goes to 10 and 10 to 1. The repair above comes
  // first, so an invalid level moves on from 1.
  _level = _level == levels ? 1 : _level + 1;
}

void PlayerMultiplayerModel::SetCurrentGameData() {
  const MultiplayerModel* config = Configuration();
  const MultiplayerModel::Globals g = config ? config->Settings() : MultiplayerModel::Globals{};
  auto random = Lanternfold::Utils::SeededRandom::FromClock();
  const int64_t spread = random.Next(0, g.AiTrophyDifferenceRange);
  // The spread is shifted by half the range to fall on both sides of the player's points: 100
  // points, a range of 40 and a draw of 10 give 100 + 10 - 20 = 90. The 64-bit sum cannot
  // overflow, and the result does not go below 0.
  int32_t ai =
      ClampToInt(std::max<int64_t>(0, int64_t{MatchMakingPoints} + spread - g.AiTrophyDifferenceRange / 2));
  CurrentGame.NonPenalizedTrophies = ai;
  if (config)
    config->DoWithStreakPenalty(_winStreak, [&](int32_t penalty) {
      // The penalty raises the opponent up to the configured cap but never below the unpenalized
      // value. With a cap of 100, 90 plus 30 gives 100, while an opponent already at 120 stays at
      // 120.
      ai = std::max(CurrentGame.NonPenalizedTrophies,
                    ClampToInt(std::min<int64_t>(g.MaxPenalizedLevel, int64_t{ai} + penalty)));
    });
  // With a full history the timers follow the opponents' recorded times; until then they are
  // derived from a level.
  if (_opponentAverageTime.size() == kMaxTimeQueueSize) {
    const float average = ComputeAverageTime(_opponentAverageTime);
    const float sum = g.MinTimerIncrement + g.MaxTimerIncrement;
    if (sum > 0) {
      const float mid = sum * 0.5f;
      // Scales both ends so that their midpoint is the average: increments of 2 and 6 have the
      // midpoint 4, so an average of 10 gives timers from 5 to 15.
      CurrentGame.MinTimer = g.MinTimerIncrement / mid * average;
      CurrentGame.MaxTimer = average * (g.MaxTimerIncrement / mid);
    } else {
      // No increments to scale by: both ends take the opponents' average.
      CurrentGame.MinTimer = CurrentGame.MaxTimer = average;
    }
    CurrentGame.AllowTimeBoost = false;
    return;
  }
  CurrentGame.AllowTimeBoost = true;
  int32_t level = 1;
  if (g.MaxTrophies > 0)
    level = std::max(
        1, SaturatingTruncate(static_cast<float>(int64_t{g.MaxTrophies} - ai) /
                              static_cast<float>(g.MaxTrophies) * static_cast<float>(g.StartingLevel)));
  CurrentGame.CurrentLevel = level;
  CurrentGame.MinTimer = g.MinTimerIncrement * static_cast<float>(level);
  CurrentGame.MaxTimer = g.MaxTimerIncrement * static_cast<float>(level);
  CurrentGame.CurrentAiTrophies = ai;
}

// A weighted mean in which newer times count more, as LogSpeed appends at the back: 10, 20, 30
// give (1*10 + 2*20 + 3*30) / 6, about 23.3. An empty queue gives 0 instead of dividing by zero.
float PlayerMultiplayerModel::ComputeAverageTime(const std::deque<float>& queue) {
  float sum = 0;
  float weights = 0;
  float k = 1;
  for (float time : queue) {
    sum += k * time;
    weights += k;
    k += 1;
  }
  return weights > 0 ? sum / weights : 0.f;
}

void PlayerMultiplayerModel::LogSpeed(const std::vector<float>& times, std::deque<float>& queue) {
  // Without times there is no mean to take; returning early avoids a division by zero and keeps
  // the older entries.
  if (times.empty()) return;
  float sum = 0;
  for (float time : times) sum += time;
  // One entry per call, the plain mean of its times: 4 and 8 add a single 6. The oldest entries
  // then drop out once the queue is over its limit.
  queue.push_back(sum / static_cast<float>(times.size()));
  while (queue.size() > kMaxTimeQueueSize) queue.pop_front();
}

void PlayerMultiplayerModel::GiveTrophies(int32_t trophiesToGive, IBoardTrackingInfoHelper* board) {
  if (auto player = Player()) {
    QPResourcesUtils::ModifyResourceTracked(*player, ResourceType::MULTI_PLAYER_TROPHIES, trophiesToGive,
                                            EconomyTracking::FromRoot(board), "multiplayer", "", "");
    // Read after the change above, so the maximum takes in the trophies just given; a later loss
    // does not lower it.
    MaxTrophies = std::max(MaxTrophies, ClampToInt(QPResourcesUtils::GetResource(
                                            player.get(), ResourceType::MULTI_PLAYER_TROPHIES)));
  }
  // The week by its number alone: a player back after a year continues that week's total.
  const int32_t week = DateUtils::GetWeekOfYear(DateUtils::NowLocal());
  if (week == Weeks.TrophiesWeekSaved) {
    Weeks.TrophiesCurrentWeek += trophiesToGive;
  } else {
    // The first trophies of another week replace the total instead of adding to it: 40 in the
    // saved week, then 10 in the next, leaves 10 as current and 40 as the best.
    Weeks.TrophiesCurrentWeek = trophiesToGive;
    Weeks.TrophiesWeekSaved = week;
  }
  Weeks.TrophiesBestWeek = std::max(Weeks.TrophiesBestWeek, Weeks.TrophiesCurrentWeek);
}

bool PlayerMultiplayerModel::IsMilestoneClaimed(const MultiplayerModel::MilestoneData& milestone) const {
  const MultiplayerModel* config = Configuration();
  if (config) return config->IsMilestoneClaimed(milestone, _milestonesRewardClaimed);
  // Without a configuration there is no milestone list to judge by, so just an exact id match
  // counts.
  return std::find(_milestonesRewardClaimed.begin(), _milestonesRewardClaimed.end(), milestone.Id) !=
         _milestonesRewardClaimed.end();
}

// Null when there is no configuration. Otherwise the pointer is borrowed from it, as with
// Configuration.
const MultiplayerModel::MilestoneData* PlayerMultiplayerModel::GetNextMilestone() const {
  const MultiplayerModel* config = Configuration();
  return config ? config->GetNextMilestoneNotClaimed(_milestonesRewardClaimed) : nullptr;
}

int32_t PlayerMultiplayerModel::GetPreviousMilestoneTrophies() const {
  const MultiplayerModel* config = Configuration();
  return config ? config->GetLastMilestoneClaimedTrophies(_milestonesRewardClaimed) : 0;
}

// Records the id without looking for a duplicate and pays nothing out itself.
void PlayerMultiplayerModel::OnMilestoneClaimed(const MultiplayerModel::MilestoneData& milestone) {
  _milestonesRewardClaimed.push_back(milestone.Id);
}

bool PlayerMultiplayerModel::IsMultiplayerUnlocked() const {
  const MultiplayerModel* config = Configuration();
  auto player = Player();
  // Locked when either part is missing, so an incomplete game does not open the mode.
  if (!config || !player) return false;
  // The best level over the languages decides, and reaching the minimum exactly is enough.
  return player->GetLanguagesProgressionData().MaxLevel() >= config->Settings().MinPlayerLevel;
}
