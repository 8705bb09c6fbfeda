#include "game/progression/ui/DailyGoalPopupInserter.hpp"

#include "game/model/RootServices.hpp"
#include "game/progression/DailyGoalCollectionDataModel.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/shell/ui/MainMenuController.hpp"

DailyGoalPopupInserter::DailyGoalPopupInserter(Engyn::WeakRef<MainMenuController> title)
    : _title(std::move(title)),
      _dailyGoalManager(RootServices::TryResolve<DailyGoalManager>()) {
}  // made by the title's queue, which holds no container

bool DailyGoalPopupInserter::IsNotReady() {
  const auto table = _dailyGoalManager ? _dailyGoalManager->DailyGoalData() : nullptr;
  return !(table && table->Enabled && _dailyGoalManager->CanShowNewDailyGoalPopup());
}

Engyn::Ref<Lanternfold::GUIControl::UIViewController> DailyGoalPopupInserter::StartImpl() {
  _isDone = true;
  // The title is gone once it has left the stack.
  auto title = _title.Lock();
  return title ? title->TryShowDailyGoalPopup() : Engyn::Ref<UIViewController>();
}
