/*
 * Keeps the daily puzzle's progress between the player's attribute data and the running game.
 * Construction reads the month and its claimed chests and may reset them, and Serialize writes
 * those same two values back. The saved puzzle and the finished records are handed in ready-made
 * and are not written here. SetPlayerModel has to come before LoadSavedLevel for a level to be set
 * up, and before any reset of the butterfly points to have an effect.
 */
#include "game/map/PlayerDailyPuzzleModel.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/model/DailyPuzzleModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/shell/DateUtils.hpp"

using namespace Lanternfold::Attributes;

PlayerDailyPuzzleModel::PlayerDailyPuzzleModel(const AttrDic& dic,
                                               std::shared_ptr<SavedDailyPuzzleModel> savedDailyPuzzleModel,
                                               FinishedMap finishedDailyPuzzleData)
    : _savedDailyPuzzle(std::move(savedDailyPuzzleModel)), _finished(std::move(finishedDailyPuzzleData)) {
  AttrPtr<AttrDic> section = dic.Get(kKey)->AsDic();
  _dailyMonth = section->GetValue(kDailyMonthKey)->ToInt();
  AttrPtr<AttrList> claimed = section->Get(kRewardClaimedKey)->AsList();
  for (int32_t i = 0; i < claimed->Count(); ++i) _rewardClaimed.push_back(claimed->GetValue(i)->ToInt());
  int32_t month = DateUtils::NowLocal().Month();
  // Claimed chests count only for the month they were stored with. With 11 stored and a local date
  // in December, the month becomes 12 and the list is emptied.
  if (_dailyMonth != month) {
    _dailyMonth = month;
    _rewardClaimed.clear();
  }
}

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
  // The map's transparent comparison lets a string_view be looked up without building a string.
  auto it = _finished.find(dateId);
  return it == _finished.end() ? nullptr : it->second;
}

void PlayerDailyPuzzleModel::SaveFinishedDailyPuzzle(const std::string& dateId, int32_t stars) {
  if (auto record = GetFinishedDailyPuzzleModel(dateId)) {
    // The record is changed in place, so whoever already holds it sees the new result.
    record->UpdatePuzzleResults(stars);
    return;
  }
  _finished[dateId] = std::make_shared<FinishedDailyPuzzleModel>(dateId, stars, true, false, true);
}

void PlayerDailyPuzzleModel::StartPreviousDailyPuzzle(const std::string& dateId) {
  auto record = GetFinishedDailyPuzzleModel(dateId);
  if (!record) {
    record = std::make_shared<FinishedDailyPuzzleModel>(dateId);
    _finished[dateId] = record;
  }
  record->ReplayOldPuzzle();
}

void PlayerDailyPuzzleModel::RepeatDailyPuzzle(const std::string& dateId) {
  // A missing record is not created here, yet the saved puzzle and the points are dropped all the
  // same.
  if (auto record = GetFinishedDailyPuzzleModel(dateId)) record->RepeatDailyPuzzle();
  _savedDailyPuzzle = nullptr;
  ResetButterflyPoints();
}

void PlayerDailyPuzzleModel::ResetButterflyPoints() {
  if (_playerModel)
    QPResourcesUtils::SetResource(*_playerModel, QPResourcesUtils::ResourceType::BUTTERFLY_POINTS, 0);
}

void PlayerDailyPuzzleModel::LoadSavedLevel(const DailyPuzzleModel& dailyPuzzle,
                                            const std::vector<std::vector<Engyn::Ref<TileState>>>& board,
                                            std::vector<std::string>& wordsFound) {
  // The points go with the puzzle in progress: the same date id keeps both, another date id
  // replaces the puzzle and sets the points to 0.
  if (!_savedDailyPuzzle || _savedDailyPuzzle->DateId != dailyPuzzle.DateId()) {
    _savedDailyPuzzle = std::make_shared<SavedDailyPuzzleModel>(dailyPuzzle);
    ResetButterflyPoints();
  }
  // By now the saved puzzle already matches the date; only its level is left as it was.
  if (!_playerModel || !dailyPuzzle.LevelModel()) return;
  // The callback holds this very puzzle by shared pointer. It stays valid, and keeps answering for
  // this puzzle, even after RepeatDailyPuzzle or a new date replaces the member; it answers true
  // once the puzzle has no saved level.
  auto saved = _savedDailyPuzzle;
  _savedDailyPuzzle->SavedLevel =
      _playerModel->SetupSavedLevelData(saved->SavedLevel, *dailyPuzzle.LevelModel(), board, wordsFound,
                                        [saved] { return !saved->SavedLevel; });
}
