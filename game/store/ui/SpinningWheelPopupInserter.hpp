#pragma once
#include <memory>

#include "game/shell/ui/PopupInserter.hpp"

class ISpinningWheelManager;
class SpinningWheelPopupController;
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The title's daily wheel: waits while no ticket of the active theme is held, then opens the
// popup once per queue run with the source "DailyTicket".
class SpinningWheelPopupInserter : public PopupInserter {
 public:
  static constexpr const char* kOpeningSource = "DailyTicket";

  SpinningWheelPopupInserter();

  const Engyn::Ref<SpinningWheelPopupController>& Popup() const { return _spinningWheelPopupController; }

 protected:
  Engyn::Ref<UIViewController> StartImpl() override;
  bool IsDone() override { return _isDone; }
  bool IsNotReady() override;

 private:
  std::shared_ptr<ISpinningWheelManager> _spinningWheelManager;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stackController;
  bool _isDone = false;
  Engyn::Ref<SpinningWheelPopupController> _spinningWheelPopupController;
};
