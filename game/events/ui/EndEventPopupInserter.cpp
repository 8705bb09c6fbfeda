/*
 * Tells the player that an event has finished and then takes them off its map. The inserter
 * becomes ready when the event reports its end, and starting it pushes a confirmation popup above
 * the map. Both of the popup's answers run the same handler, which removes screens from the top
 * down to and including the map but leaves the popup to close itself. One start is all it gets,
 * whether or not a popup could be shown.
 */
#include "game/events/ui/EndEventPopupInserter.hpp"

#include <vector>

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/events/EventModel.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"

using Lanternfold::GUIControl::UIStackController;

void EndEventPopupInserter::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<EndEventPopupInserter>& d) {
  d.WeakField(&EndEventPopupInserter::_stack, Lanternfold::Dependency::OptionalDependency());
}

EndEventPopupInserter::EndEventPopupInserter(Engyn::Ref<ConfirmationPopupController> popupTemplate,
                                             std::shared_ptr<EventModel> event)
    : _popupTemplate(std::move(popupTemplate)), _event(std::move(event)) {}

bool EndEventPopupInserter::IsNotReady() {
  // Without an event it is never ready, so no popup comes up.
  return !_event || !_event->IsFinished();
}

void EndEventPopupInserter::PopEventMap(UIStackController& stack, const UIViewController* keep) {
  // Without this check a stack that holds no map would lose all its screens, since the loop below
  // stops only at a map.
  if (!stack.IsStacked(Engyn::TypeOf<MapViewController>())) return;
  // The screens are gathered first because RemoveScreen() changes the stack being walked. With
  // campaign map, event map, a panel and the popup stacked, the panel and the event map go, and
  // the campaign map stays.
  std::vector<Engyn::Ref<UIViewController>> fromTop;
  for (auto it = stack.Stack().rbegin(); it != stack.Stack().rend(); ++it)
    if (*it && (*it)->Controller && (*it)->Controller.Get() != keep) fromTop.push_back((*it)->Controller);
  for (const Engyn::Ref<UIViewController>& screen : fromTop) {
    const bool isMap = dynamic_cast<MapViewController*>(screen.Get()) != nullptr;
    stack.RemoveScreen(screen);
    if (isMap) return;
  }
}

Engyn::Ref<PopupInserter::UIViewController> EndEventPopupInserter::StartImpl() {
  // Set before the early returns, so a missing stack or template ends this inserter instead of
  // leaving it to be tried again.
  _done = true;
  Lanternfold::Dependency::Services::Inject(*this);
  Engyn::Ref<UIStackController> stack = _stack.Lock();
  Engyn::Ref<ConfirmationPopupController> popupTemplate =
      _popupTemplate ? _popupTemplate : ConfirmationPopupController::LoadTemplate();
  if (!stack || !popupTemplate) return {};
  Engyn::Ref<ConfirmationPopupController> popup =
      UIStackControllerExtension::InstantiateAndPushView<ConfirmationPopupController>(*stack, popupTemplate,
                                                                                      {}, false);
  if (!popup) return {};
  // Over the event's map, which stays shown under it. The popup leaves by its own close; the
  // screens under it go at once.
  Engyn::WeakRef<UIStackController> weakStack(stack);
  // Weak, because the popup keeps the handler: a strong reference back to it would keep the popup
  // alive for good.
  Engyn::WeakRef<ConfirmationPopupController> weakPopup(popup);
  auto close = [weakStack, weakPopup] {
    if (Engyn::Ref<UIStackController> held = weakStack.Lock()) PopEventMap(*held, weakPopup.Lock().Get());
  };
  popup->SetTitleAndDescription(kTitle, kDescription)
      .SetConfirmationCallback(close, kOkButton)
      .SetCancelCallback(close);
  return popup;
}
