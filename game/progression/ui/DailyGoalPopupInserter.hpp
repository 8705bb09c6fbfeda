#pragma once
#include "game/shell/ui/PopupInserter.hpp"
#include "platform/engyn/scene/Ref.hpp"

class MainMenuController;

// The title's new-daily-goal popup, opened through the title's daily-goal button. Done while
// daily goals are locked, and after one try (the button may open nothing).
class DailyGoalPopupInserter : public PopupInserter {
 public:
  explicit DailyGoalPopupInserter(Engyn::WeakRef<MainMenuController> title) : _title(std::move(title)) {}

 protected:
  Engyn::Ref<UIViewController> StartImpl() override;
  bool IsDone() override;

 private:
  Engyn::WeakRef<MainMenuController> _title;
  bool _tried = false;
};
