/*
 * Decides when a level event's trophy popup may appear and pushes it. The queue's questions are
 * answered from the player's record and the level count, and a start pushes the popup and sets it
 * up, which marks the record as rewarded. If the popup can't be shown, a flag ends the inserter.
 */
#include "game/events/ui/EventRewardTrophyPopupInserter.hpp"

#include "game/events/LevelEventModel.hpp"
#include "game/events/PlayerEventLevelsModel.hpp"
#include "game/events/ui/EventRewardTrophyPopupController.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"

EventRewardTrophyPopupInserter::EventRewardTrophyPopupInserter(
    Engyn::Ref<EventRewardTrophyPopupController> popupTemplate, std::shared_ptr<LevelEventModel> levelEvent,
    std::shared_ptr<PlayerEventLevelsModel> record, int32_t levelCount)
    : _popupTemplate(std::move(popupTemplate)),
      _levelEvent(std::move(levelEvent)),
      _record(std::move(record)),
      _levelCount(levelCount) {
  // Made by the map's queue, which holds no container: the screen stack comes from the root.
  if (auto stack = RootServices::TryResolve<Lanternfold::GUIControl::UIStackController>())
    _stackController = Engyn::Ref<Lanternfold::GUIControl::UIStackController>(stack.get());
}

bool EventRewardTrophyPopupInserter::IsDone() {
  // A missing record counts as done, since there would be nothing to reward.
  return _gaveUp || !_record || _record->Rewarded;
}

bool EventRewardTrophyPopupInserter::IsNotReady() {
  // With 20 levels, a record at level 19 is not ready and one at 20 is.
  return !_levelEvent || !_record || _levelCount <= 0 || _record->Level() < _levelCount;
}

Engyn::Ref<Lanternfold::GUIControl::UIViewController> EventRewardTrophyPopupInserter::StartImpl() {
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  // Loaded only when needed, and kept for a later start.
  if (!_popupTemplate) _popupTemplate = EventRewardTrophyPopupController::LoadPrefab();
  if (!stack || !_popupTemplate) {
    _gaveUp = true;
    return {};
  }
  Engyn::Ref<EventRewardTrophyPopupController> popup =
      UIStackControllerExtension::InstantiateAndPushView(*stack, _popupTemplate);
  if (!popup) {
    _gaveUp = true;
    return {};
  }
  // Setup follows the push and sets Rewarded, so IsDone holds from here on.
  popup->Setup(_levelEvent, _record);
  return Engyn::Ref<UIViewController>(popup);
}
