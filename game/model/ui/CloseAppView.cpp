/*
 * Asks the player before the game quits: Show finds a template and a screen stack, pushes the
 * popup and hands it callbacks for yes and no. If the template or the stack is missing, it logs an
 * error and the game stays open. The stack is held weakly and looked up again whenever the held
 * one is gone.
 */
#include "game/model/ui/CloseAppView.hpp"

#include "framework/app-events/AppEventsExtension.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/core/Exceptions.hpp"

CloseAppView::CloseAppView(Engyn::Ref<Lanternfold::GUIControl::UIStackController> stackController,
                           std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents)
    : _stackController(std::move(stackController)), _appEvents(std::move(appEvents)) {}

CloseAppView::CloseAppView(std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents)
    : _appEvents(std::move(appEvents)) {}

Engyn::Ref<Lanternfold::GUIControl::UIStackController> CloseAppView::Stack() {
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  if (stack) return stack;
  // Only an InvalidOperationError counts as having no stack; other exceptions go on to the caller.
  try {
    // The stack, when none was given: looked up at each use.
    stack = Lanternfold::Dependency::Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  } catch (const Engyn::InvalidOperationError&) {
    return nullptr;  // no services (a test, or the app going down)
  }
  _stackController = stack;
  return stack;
}

void CloseAppView::Show() {
  Engyn::Ref<ConfirmationPopupController> popupTemplate =
      _popupTemplate ? _popupTemplate : ConfirmationPopupController::LoadTemplate();
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = Stack();
  if (!stack || !popupTemplate) {
    Lanternfold::Base::Log::e("No stack or confirmation popup to ask before closing the app");
    return;
  }
  // Captured weakly so that the popup's callback does not keep the events object alive: if it is
  // gone when yes is pressed, nothing happens.
  std::weak_ptr<Lanternfold::AppEvents::IAppEvents> appEvents = _appEvents;
  UIStackControllerExtension::InstantiateAndPushView<ConfirmationPopupController>(
      *stack, popupTemplate,
      [appEvents](ConfirmationPopupController& popup) {
        popup.SetTitleAndDescription(TitleTid, DescriptionTid);
        popup.SetConfirmationCallback(
            [appEvents] {
              if (auto events = appEvents.lock())
                Lanternfold::AppEvents::AppEventsExtension::QuitGame(*events);
            },
            YesTid);
        // The empty callback gives the second button its text without adding an action of its own.
        popup.SetSecondActionConfirmationCallback([] {}, NoTid);
      },
      true);
}
