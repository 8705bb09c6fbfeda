/*
 * Keeps the player's daily-puzzle progress: finish records, the puzzle in progress and the chests
 * claimed this month. The star count is derived from the records, so it is recounted when they are
 * read, when a finish is saved and when the month changes. Methods that change saved state touch
 * the change stamp, which is how the player's save learns of it. The wallet and the saved-level
 * set-up are reached through the player model, which must be set after construction for them to
 * work.
 */
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/model/DailyPuzzleCollection.hpp"
#include "game/model/DailyPuzzleModel.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/MonthlyRewards.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/RootServices.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

namespace {

// Null when no game model is registered; CurrentMonthRewards then reports that there are no daily
// puzzles.
std::shared_ptr<const DailyPuzzleCollection> ServicesDailyPuzzles() {
  auto game = RootServices::TryResolve<GameModel>();
  return game ? game->DailyPuzzles() : nullptr;
}

// The year and month of a "yyyyMMdd" date id; none when it is not a calendar day.
std::optional<std::pair<int, int>> YearAndMonth(std::string_view dateId) {
  if (dateId.size() != 8) return std::nullopt;
  int digits[8];
  for (size_t i = 0; i < 8; ++i) {
    if (dateId[i] < '0' || dateId[i] > '9') return std::nullopt;
    digits[i] = dateId[i] - '0';
  }
  const int year = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
  const int month = digits[4] * 10 + digits[5];
  const int day = digits[6] * 10 + digits[7];
  if (year < 1 || month < 1 || month > 12 || day < 1) return std::nullopt;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The leap day is added for February only: "20240229" passes, while "20230229" and "20240431"
  // give none.
  if (day > kDays[month - 1] + (month == 2 && leap ? 1 : 0)) return std::nullopt;
  return std::make_pair(year, month);
}

}  // namespace

PlayerDailyPuzzleModel::PlayerDailyPuzzleModel(const AttrDic& dic,
                                               std::shared_ptr<SavedDailyPuzzleModel> savedDailyPuzzleModel,
                                               FinishedMap finishedDailyPuzzleData)
    : PlayerDailyPuzzleModel(dic, std::move(savedDailyPuzzleModel), std::move(finishedDailyPuzzleData),
                             ServicesDailyPuzzles()) {}

PlayerDailyPuzzleModel::PlayerDailyPuzzleModel(
    const AttrDic& dic, std::shared_ptr<SavedDailyPuzzleModel> savedDailyPuzzleModel,
    FinishedMap finishedDailyPuzzleData, std::shared_ptr<const DailyPuzzleCollection> dailyPuzzleCollection)
    : _savedDailyPuzzle(std::move(savedDailyPuzzleModel)),
      _finished(std::move(finishedDailyPuzzleData)),
      _dailyPuzzleCollection(std::move(dailyPuzzleCollection)) {
  // The saved month must be read before the check, which compares it with today's. Parse also
  // counts stars, so the finished records have to be in place by then.
  Parse(dic);
  CheckResetProgression();
  // Read as saved: a month started afresh here is made again by the next load.
  _stamp = ChangeStamp();
}

void PlayerDailyPuzzleModel::Parse(const AttrDic& dic) {
  AttrPtr<AttrDic> section = dic.Get(kKey)->AsDic();
  _dailyMonth = section->GetValue(kDailyMonthKey)->ToInt();
  UpdateStarClaim();
  _rewardClaimed.clear();
  AttrPtr<AttrList> claimed = section->Get(kRewardClaimedKey)->AsList();
  for (int32_t i = 0; i < claimed->Count(); ++i) _rewardClaimed.push_back(claimed->GetValue(i)->ToInt());
}

int32_t PlayerDailyPuzzleModel::AmountStarClaimed() {
  // Checked on each ask, so a month that turns while the game is running is noticed without a
  // reload.
  CheckResetProgression();
  return _amountStarClaimed;
}

void PlayerDailyPuzzleModel::CheckResetProgression() {
  const int32_t month = DateUtils::NowLocal().Month();
  if (month == _dailyMonth) return;
  _dailyMonth = month;
  _rewardClaimed.clear();
  _stamp.Touch();
  // The count holds only the new month's records, which are usually none yet.
  UpdateStarClaim();
}

void PlayerDailyPuzzleModel::UpdateStarClaim() {
  const auto now = DateUtils::NowLocal();
  const std::pair<int, int> current{now.Year(), now.Month()};
  int32_t stars = 0;
  for (const auto& [dateId, record] : _finished) {
    if (!record || !record->Finished) continue;
    // An unreadable date id gives an empty optional, which equals no pair, so the record is
    // skipped. In March 2024 "20240305" counts but "20230305" does not, as the year is compared
    // too.
    if (YearAndMonth(record->DateId) != current) continue;
    stars += record->AchievedRewards;
  }
  _amountStarClaimed = stars;
}

bool PlayerDailyPuzzleModel::RewardAlreadyClaimed(int32_t star) const {
  return std::find(_rewardClaimed.begin(), _rewardClaimed.end(), star) != _rewardClaimed.end();
}

const MonthlyRewards* PlayerDailyPuzzleModel::CurrentMonthRewards(std::string* error) const {
  if (!_dailyPuzzleCollection) {
    if (error) *error = "no daily puzzles";
    return nullptr;
  }
  try {
    // The collection's lookup failure becomes a null result with its message; other exceptions
    // pass through to the caller.
    return &_dailyPuzzleCollection->GetMonthlyRewardsForMonth(DateUtils::NowLocal().Month());
  } catch (const Engyn::InvalidOperationError& e) {
    if (error) *error = e.what();
    return nullptr;
  }
}

std::shared_ptr<ResourcePool> PlayerDailyPuzzleModel::GetResourceByStar(int32_t star) const {
  const MonthlyRewards* rewards = CurrentMonthRewards();
  return rewards ? rewards->GetRewardByStar(star) : nullptr;
}

// Hands the pool to the caller and records the claim, but adds nothing to the wallet itself. The
// pool is looked up before the star is recorded, so a star without a chest is not marked as
// claimed.
bool PlayerDailyPuzzleModel::ClaimReward(int32_t star, std::shared_ptr<ResourcePool>& reward) {
  reward = nullptr;
  if (RewardAlreadyClaimed(star)) return false;
  reward = GetResourceByStar(star);
  if (!reward) return false;
  _rewardClaimed.push_back(star);
  _stamp.Touch();
  return true;
}

std::shared_ptr<FinishedDailyPuzzleModel> PlayerDailyPuzzleModel::Record(
    const DailyPuzzleModel* dailyPuzzle) const {
  return dailyPuzzle ? GetFinishedDailyPuzzleModel(dailyPuzzle->DateId()) : nullptr;
}

bool PlayerDailyPuzzleModel::IsDailyPuzzleFinished(const DailyPuzzleModel* dailyPuzzle) const {
  auto record = Record(dailyPuzzle);
  return record && record->Finished;
}

bool PlayerDailyPuzzleModel::IsDailyPuzzleFinished(const DailyPuzzleModel* dailyPuzzle,
                                                   int32_t& rewards) const {
  auto record = Record(dailyPuzzle);
  // Set whether or not the puzzle is finished: 0 without a record, else the record's stars.
  rewards = record ? record->AchievedRewards : 0;
  return record && record->Finished;
}

bool PlayerDailyPuzzleModel::IsDailyPuzzlePlayed(const DailyPuzzleModel* dailyPuzzle) const {
  auto record = Record(dailyPuzzle);
  return record && record->Played;
}

bool PlayerDailyPuzzleModel::IsDailyPuzzlePayed(const DailyPuzzleModel* dailyPuzzle) const {
  auto record = Record(dailyPuzzle);
  return record && record->Payed;
}

// The star count is left out because Parse works it out again from the records, which are saved
// apart from this section.
void PlayerDailyPuzzleModel::Serialize(AttrDic& dic) const {
  auto section = MakeAttr<AttrDic>();
  section->SetValue(kDailyMonthKey, _dailyMonth);
  auto claimed = MakeAttr<AttrList>();
  for (int32_t chest : _rewardClaimed) claimed->AddValue(chest);
  section->Set(kRewardClaimedKey, claimed);
  dic.Set(kKey, section);
}

std::shared_ptr<FinishedDailyPuzzleModel> PlayerDailyPuzzleModel::GetFinishedDailyPuzzleModel(
    std::string_view dateId) const {
  // The map's transparent comparator lets a string_view be looked up without building a string.
  auto it = _finished.find(dateId);
  return it == _finished.end() ? nullptr : it->second;
}

void PlayerDailyPuzzleModel::SaveFinishedDailyPuzzle(const std::string& dateId, int32_t stars) {
  if (auto record = GetFinishedDailyPuzzleModel(dateId)) {
    record->UpdatePuzzleResults(stars);
  } else {
    _finished[dateId] = std::make_shared<FinishedDailyPuzzleModel>(dateId, stars, true, false, true);
  }
  // Recounted from all the records rather than added to, so finishing the same puzzle twice does
  // not count its stars twice.
  UpdateStarClaim();
  _stamp.Touch();
}

void PlayerDailyPuzzleModel::StartPreviousDailyPuzzle(const std::string& dateId) {
  auto record = GetFinishedDailyPuzzleModel(dateId);
  if (!record) {
    record = std::make_shared<FinishedDailyPuzzleModel>(dateId);
    // The map and the local pointer share one record, so the change made below is seen through the
    // map.
    _finished[dateId] = record;
  }
  record->ReplayOldPuzzle();
  _stamp.Touch();
}

void PlayerDailyPuzzleModel::RepeatDailyPuzzle(const std::string& dateId) {
  auto record = GetFinishedDailyPuzzleModel(dateId);
  // Without a record there is nothing to repeat, and the puzzle in progress and the butterfly
  // points are left as they are.
  if (!record) return;
  record->RepeatDailyPuzzle();
  _savedDailyPuzzle = nullptr;
  _stamp.Touch();
  ResetButterflyPoints();
}

// Does nothing until a player model is set.
void PlayerDailyPuzzleModel::ResetButterflyPoints() {
  if (_playerModel)
    QPResourcesUtils::SetResource(*_playerModel, QPResourcesUtils::ResourceType::BUTTERFLY_POINTS, 0);
}

void PlayerDailyPuzzleModel::LoadSavedLevel(const DailyPuzzleModel& dailyPuzzle,
                                            const std::vector<std::vector<Engyn::Ref<TileState>>>& board,
                                            std::vector<std::string>& wordsFound) {
  // Points belong to the puzzle in progress, so they are cleared only when another date's puzzle,
  // or none, was saved. Coming back to the same date keeps both.
  if (!_savedDailyPuzzle || _savedDailyPuzzle->DateId != dailyPuzzle.DateId()) {
    _savedDailyPuzzle = std::make_shared<SavedDailyPuzzleModel>(dailyPuzzle);
    _stamp.Touch();
    ResetButterflyPoints();
  }
  // The saved puzzle has been settled by now; without a player or a level only its saved level is
  // left as it was.
  if (!_playerModel || !dailyPuzzle.LevelModel()) return;
  // The callback holds this saved puzzle itself, so it stays valid after RepeatDailyPuzzle or
  // DeleteDailyLevel lets go of the member. It answers true while that puzzle has no saved level.
  auto saved = _savedDailyPuzzle;
  _savedDailyPuzzle->SavedLevel =
      _playerModel->SetupSavedLevelData(saved->SavedLevel, *dailyPuzzle.LevelModel(), board, wordsFound,
                                        [saved] { return !saved->SavedLevel; });
}
