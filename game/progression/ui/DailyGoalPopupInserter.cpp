#include "game/progression/ui/DailyGoalPopupInserter.hpp"

#include "game/model/RootServices.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/shell/ui/MainMenuController.hpp"

Engyn::Ref<Lanternfold::GUIControl::UIViewController> DailyGoalPopupInserter::StartImpl() {
  _tried = true;
  auto title = _title.Lock();
  return title ? title->TryShowDailyGoalPopup() : Engyn::Ref<UIViewController>();
}

bool DailyGoalPopupInserter::IsDone() {
  if (_tried || !_title.Lock()) return true;
  auto goals = RootServices::TryResolve<DailyGoalManager>();
  return !goals || !goals->IsUnlocked();
}
