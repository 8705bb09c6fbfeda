#include "game/progression/PlayerDailyGoalSection.hpp"

#include <utility>

#include "framework/attributes/AttrValue.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerSectionOf.hpp"
#include "game/model/RootServices.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"

using namespace Lanternfold::Attributes;

PlayerDailyGoalSection& PlayerDailyGoalSection::Of(PlayerModel& player) {
  return PlayerSectionOf<PlayerDailyGoalSection>(player);
}

PlayerDailyGoalSection* PlayerDailyGoalSection::Find(const PlayerModel& player) {
  return player.Section<PlayerDailyGoalSection>();
}

void PlayerDailyGoalSection::Read(const AttrDic& document) {
  ReadState read;
  AttrPtr<Attr> node;
  if (document.TryGet(kToastKey, node) && node) read.toast = node->AsValue()->ToBool();
  if (document.TryGet(kUnlockPopupKey, node) && node) read.unlockPopup = node->AsValue()->ToBool();
  if (document.TryGet(kKey, node) && node) {
    AttrPtr<AttrDic> goal = node->AsDic();
    // Read while the save is parsed, before the player's services are given: asked of the root once,
    // since the section is made for players the container does not make too.
    read.progress = std::make_shared<DailyGoalProgressModel>(
        goal.get(), RootServices::TryResolve<DailyGoalManager>(), &_player);
  }
  _checkDue = read.progress != nullptr;
  _read = std::move(read);
}

void PlayerDailyGoalSection::Write(AttrDic& document) const {
  if (_dailyGoalProgress) document.Set(kKey, _dailyGoalProgress->Serialize());
  document.SetValue(kToastKey, ShouldShowDailyGoalToastMsg);
  document.SetValue(kUnlockPopupKey, ShouldShowDailyGoalUnlockPopup);
}

void PlayerDailyGoalSection::OnPlayerInit() {
  // Without a read, a player set up anew: no goal yet.
  ReadState read = _read ? std::move(*_read) : ReadState{};
  _read.reset();
  ShouldShowDailyGoalToastMsg = read.toast;
  _dailyGoalProgress = std::move(read.progress);
  ShouldShowDailyGoalUnlockPopup = read.unlockPopup;
  ListenToTheRescue();
}

void PlayerDailyGoalSection::OnServicesGiven() {
  // The root's manager, taken when the player takes its other services: a restart's root brings a new one.
  _dailyGoalManager = RootServices::TryResolve<::DailyGoalManager>();
  StartNewDailyGoal();
  if (std::exchange(_checkDue, false) && _dailyGoalProgress) _dailyGoalProgress->CheckNewDailyGoal();
}

void PlayerDailyGoalSection::OnLevelCompleting() {
  if (!_dailyGoalProgress) return;
  _dailyGoalProgress->CheckNewDailyGoal();
  const auto& goal = _dailyGoalProgress->CurrentDailyGoal();
  if (_dailyGoalProgress->DailyGoalInProgress() && goal && goal->Type == DailyGoalType::COMPLETE_LEVEL)
    _dailyGoalProgress->IncreaseDailyGoalProgress(DailyGoalType::COMPLETE_LEVEL, 1);
}

void PlayerDailyGoalSection::OnLevelCompleted() {
  StartNewDailyGoal();
}

void PlayerDailyGoalSection::ListenToTheRescue() {
  // The rescue registered now: the new subscription drops the one of an earlier Init.
  _rescue = PlayerCollectionSection::Of(_player).PiecesAdded.Subscribe(
      [this](const LastSavingAnimalModel& last) { CountPieces(last); });
}

void PlayerDailyGoalSection::CountPieces(const LastSavingAnimalModel& last) {
  if (!_dailyGoalProgress || !_dailyGoalProgress->DailyGoalInProgress()) return;
  const auto& goal = _dailyGoalProgress->CurrentDailyGoal();
  if (!goal) return;
  if (goal->Type == DailyGoalType::COLLECT_ANIMAL_PIECE)
    _dailyGoalProgress->IncreaseDailyGoalProgress(DailyGoalType::COLLECT_ANIMAL_PIECE,
                                                  static_cast<int32_t>(last.LastAddedAnimalPieces.size()));
  else if (goal->Type == DailyGoalType::COMPLETE_ANIMAL && last.RescuedAnimal)
    _dailyGoalProgress->IncreaseDailyGoalProgress(DailyGoalType::COMPLETE_ANIMAL, 1);
}

void PlayerDailyGoalSection::SetDailyGoalProgress(std::shared_ptr<::DailyGoalProgressModel> model) {
  _dailyGoalProgress = std::move(model);
  _player.MarkChanged();
}

std::shared_ptr<::DailyGoalManager> PlayerDailyGoalSection::ResolveDailyGoalManager() const {
  // Before the services are given (a player set up without them): the root's.
  return _dailyGoalManager ? _dailyGoalManager : RootServices::TryResolve<::DailyGoalManager>();
}

bool PlayerDailyGoalSection::DailyGoalInProgress() const {
  return _dailyGoalProgress && _dailyGoalProgress->DailyGoalInProgress();
}

bool PlayerDailyGoalSection::CanStartNewDailyGoal() const {
  auto manager = ResolveDailyGoalManager();
  if (!manager || !manager->IsUnlocked() || !manager->Enabled()) return false;
  auto now = DateUtils::NowLocal();
  return now > now.Date() + manager->GetStartTime();
}

bool PlayerDailyGoalSection::StartNewDailyGoal() {
  if (_dailyGoalProgress || !CanStartNewDailyGoal()) return false;
  auto model = std::make_shared<::DailyGoalProgressModel>(nullptr, ResolveDailyGoalManager(), &_player);
  // No definition could be drawn: no goal yet, the next chance draws again.
  if (!model->CurrentDailyGoal()) return false;
  _dailyGoalProgress = std::move(model);
  return true;
}
