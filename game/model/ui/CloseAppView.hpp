#pragma once
#include <memory>

#include "framework/gui/UIStackController.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::AppEvents {
class IAppEvents;
}

// The game's answer to going back from the last screen: a confirmation popup over the hidden
// screens; yes leaves the game, no only closes the popup.
class CloseAppView : public Engyn::Object, public Lanternfold::GUIControl::UIStackController::ICloseAppView {
 public:
  static constexpr const char* TitleTid = "exit_game_popup_title";
  static constexpr const char* DescriptionTid = "exit_game_popup_description";
  static constexpr const char* YesTid = "exit_game_popup_yes";
  static constexpr const char* NoTid = "exit_game_popup_no";

  CloseAppView(Engyn::Ref<Lanternfold::GUIControl::UIStackController> stackController,
               std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents);
  // The container's form: the screen stack is looked up when the popup is first asked for, since
  // the stack itself asks for this view while it is being made.
  explicit CloseAppView(std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents);

  void Show() override;
  // The popup's template; by default the shared one of the built-in resources.
  void SetPopupTemplate(const Engyn::Ref<ConfirmationPopupController>& popupTemplate) {
    _popupTemplate = popupTemplate;
  }

 private:
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> Stack();

  // Weak: the stack keeps this view.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  Engyn::Ref<ConfirmationPopupController> _popupTemplate;
};
