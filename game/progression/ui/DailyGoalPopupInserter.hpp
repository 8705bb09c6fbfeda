#pragma once
#include <memory>

#include "game/shell/ui/PopupInserter.hpp"
#include "platform/engyn/scene/Ref.hpp"

class DailyGoalManager;
class MainMenuController;

// The title's automatic daily-goal popup (queue priority 2): ready while the goals are on and a
// new goal may be shown; done as soon as it has started, whether a popup opened or not.
class DailyGoalPopupInserter : public PopupInserter {
 public:
  explicit DailyGoalPopupInserter(Engyn::WeakRef<MainMenuController> title);

 protected:
  Engyn::Ref<UIViewController> StartImpl() override;
  bool IsDone() override { return _isDone; }
  bool IsNotReady() override;

 private:
  Engyn::WeakRef<MainMenuController> _title;
  std::shared_ptr<DailyGoalManager> _dailyGoalManager;
  bool _isDone = false;
};
