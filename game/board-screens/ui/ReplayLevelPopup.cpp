/*
 * Offers a replay for gold and passes the answer to the caller's callbacks. InitReplayBomb and
 * InitReplayTime share one Init, which reads the price and the extra from the configuration, shows
 * the popup and holds back the hints. A yes must be paid before its callback runs, a no goes
 * straight to its callback, and both end in Close. _shown marks the time between Init and Close,
 * and presses outside it are ignored.
 */
#include "game/board-screens/ui/ReplayLevelPopup.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board/TimedHintManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/HintManager.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

// A global of the configuration as a number; 0 when absent.
int64_t GlobalNumber(const GameModel* game, const char* key) {
  if (!game || !game->Config()) return 0;
  auto node = game->Config()->GetGlobal(key);
  if (!node || !node->AsValue()) return 0;
  return node->AsValue()->ToLong();
}

}  // namespace

void ReplayLevelPopup::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<ReplayLevelPopup>& d) {
  using namespace Lanternfold::Dependency;
  // All optional: without a game the price is 0, and without a player a yes cannot be paid.
  d.Field(&ReplayLevelPopup::_player, OptionalDependency());
  d.Field(&ReplayLevelPopup::_trackingManager, OptionalDependency());
  d.Field(&ReplayLevelPopup::_game, OptionalDependency());
}

void ReplayLevelPopup::InitReplayBomb(std::function<void()> no, std::function<void()> yes,
                                      std::shared_ptr<HintManager> hintManager,
                                      std::shared_ptr<TimedHintManager> timedHintManager,
                                      BaseBoardController* baseBoard) {
  // The kind decides the title, the two configuration keys and the tracking subcategory; the rest
  // of the flow is the same.
  Init(Bomb, std::move(no), std::move(yes), std::move(hintManager), std::move(timedHintManager), baseBoard);
}

void ReplayLevelPopup::InitReplayTime(std::function<void()> no, std::function<void()> yes,
                                      std::shared_ptr<HintManager> hintManager,
                                      std::shared_ptr<TimedHintManager> timedHintManager,
                                      BaseBoardController* baseBoard) {
  Init(Time, std::move(no), std::move(yes), std::move(hintManager), std::move(timedHintManager), baseBoard);
}

void ReplayLevelPopup::Init(const ReplayKind& kind, std::function<void()> no, std::function<void()> yes,
                            std::shared_ptr<HintManager> hintManager,
                            std::shared_ptr<TimedHintManager> timedHintManager,
                            BaseBoardController* baseBoard) {
  // The answers, the hint services and the board.
  _noPressed = std::move(no);
  _yesPressed = std::move(yes);
  _hintManager = std::move(hintManager);
  _timedHintManager = std::move(timedHintManager);
  _baseBoard = baseBoard;
  _titleKey = kind.TitleKey;
  _trackingRepeatSubcategory = kind.TrackingSubcategory;
  // Each Init takes the root's services of now (a restart makes new ones).
  _player = nullptr;
  _trackingManager = nullptr;
  _game = nullptr;
  Lanternfold::Dependency::Services::Inject(*this);
  // A negative price would pay the player for the replay.
  _cost = GlobalNumber(_game.get(), kind.GoldCostKey);
  // OnYesPressed adds -_cost to the gold, so a price of 50 takes 50 while -50 would give 50.
  if (_cost < 0) {
    Lanternfold::Base::Log::e(std::string("ReplayLevelPopup: \"") + kind.GoldCostKey +
                              "\" is below 0; counted as 0");
    _cost = 0;
  }
  if (_costLabel) _costLabel->SetText(std::to_string(_cost));
  // The title, with the replay's extra.
  if (_title) {
    auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(kind.TitleKey);
    // Same lookup as the price, narrowed to 32 bits; a missing extra goes into the title as 0.
    key->AddParamValue(static_cast<int32_t>(GlobalNumber(_game.get(), kind.ExtraKey)));
    _title->SetLocalizedTextKey(std::move(key));
  }
  // Shown, with the hints locked while it is.
  GetSceneObject().SetActive(true);
  _shown = true;
  // The popup's own pointer is the key of the lock, so Close and OnDestroy must remove it with the
  // same one.
  if (_hintManager) _hintManager->AddLock(this, HintManager::DeactivationType::STANDARD);
  if (_timedHintManager) _timedHintManager->UnscheduleUpdate();
  SoundPlayer::Play("sfx_negative");
}

void ReplayLevelPopup::OnYesPressed() {
  // Close clears _shown, so a second press after a paid one cannot pay again.
  if (!_shown) return;
  // The replay is granted only by a payment that went through; a refused one (too little gold)
  // grants nothing, and the store shows what is missing.
  if (!_player ||
      !QPResourcesUtils::ModifyResourceTracked(*_player, QPResourcesUtils::ResourceType::GOLD, -_cost,
                                               EconomyTracking::FromRoot(_baseBoard), TrackingCategory,
                                               _trackingRepeatSubcategory, "")) {
    // The popup stays open and keeps its hint lock, so yes can be pressed again after a purchase.
    // A missing player ends up here as well.
    if (_topBarController && _topBarController->TopBarView())
      _topBarController->TopBarView()->OnBuyButtonPressed();
    return;
  }
  if (_timedHintManager) _timedHintManager->ScheduleUpdate();
  // Runs while the popup is still shown and the hints are still locked; Close comes after it.
  if (_yesPressed) _yesPressed();
  Close();
  SoundPlayer::Play("btn_shop");
  SoundPlayer::Play("sfx_stinger_positive_achievement_02");
}

void ReplayLevelPopup::OnNoPressed() {
  if (!_shown) return;
  if (_noPressed) _noPressed();
  Close();
  SoundPlayer::Play("sfx_stinger_game_lost");
}

// Removes the hint lock but does not restart the timed hints that Init stopped. OnYesPressed does
// that itself, and after a no this popup leaves them unscheduled.
void ReplayLevelPopup::Close() {
  _shown = false;
  GetSceneObject().SetActive(false);
  if (_hintManager) _hintManager->RemoveLock(this);
}

void ReplayLevelPopup::OnDestroy() {
  // A popup destroyed while shown has not been through Close, so its lock would stay in the hint
  // manager under a dead pointer. After a Close the lock is already gone.
  if (_shown && _hintManager) _hintManager->RemoveLock(this);
  _shown = false;
  Behaviour::OnDestroy();
}
