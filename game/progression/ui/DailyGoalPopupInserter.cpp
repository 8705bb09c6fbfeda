#include "game/progression/ui/DailyGoalPopupInserter.hpp"

#include "game/model/RootServices.hpp"
#include "game/progression/DailyGoalCollectionDataModel.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"

DailyGoalPopupInserter::DailyGoalPopupInserter(Engyn::WeakRef<MainMenuController> title)
    // Made by the title's queue, which holds no container: the manager comes from the root.
    : _title(std::move(title)), _dailyGoalManager(RootServices::TryResolve<DailyGoalManager>()) {}

bool DailyGoalPopupInserter::IsNotReady() {
  const auto table = _dailyGoalManager ? _dailyGoalManager->DailyGoalData() : nullptr;
  return !(table && table->Enabled && _dailyGoalManager->CanShowNewDailyGoalPopup());
}

Engyn::Ref<Lanternfold::GUIControl::UIViewController> DailyGoalPopupInserter::StartImpl() {
  _isDone = true;
  // Only over the title itself: a play pressed on it may already have put the board on top.
  auto title = _title.Lock();
  if (!title) return {};
  auto stack = UIStackControllerExtension::StackOf(*title);
  const auto top = stack ? stack->Top() : nullptr;
  if (!top || top->Controller.Get() != title.Get()) return {};
  return title->TryShowDailyGoalPopup();
}
