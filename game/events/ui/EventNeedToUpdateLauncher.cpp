/*
 * Answers the launch of an event meant for another version with a confirmation popup instead of a
 * map. The event itself is ignored, because the popup's texts are fixed.
 */
#include "game/events/ui/EventNeedToUpdateLauncher.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/hardware/INativeUtils.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"

void EventNeedToUpdateLauncher::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<EventNeedToUpdateLauncher>& d) {
  using namespace Lanternfold::Dependency;
  d.WeakField(&EventNeedToUpdateLauncher::_stack, OptionalDependency());
  d.Field(&EventNeedToUpdateLauncher::_nativeUtils, OptionalDependency());
}

void EventNeedToUpdateLauncher::LaunchEvent(const std::shared_ptr<EventModel>&) {
  Lanternfold::Dependency::Services::Inject(*this);
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stack.Lock();
  Engyn::Ref<ConfirmationPopupController> popupTemplate = ConfirmationPopupController::LoadTemplate();
  // Without a stack or a template nothing is shown, and the caller is not told.
  if (!stack || !popupTemplate) return;
  Engyn::Ref<ConfirmationPopupController> popup =
      UIStackControllerExtension::InstantiateAndPushView<ConfirmationPopupController>(*stack, popupTemplate,
                                                                                      {}, true);
  if (!popup) return;
  // Texts and callback go on the pushed instance, not on the template, which stays unchanged for
  // the next popup.
  popup->SetTitleAndDescription(kTitle, kDescription)
      .SetConfirmationCallback(
          [nativeUtils = _nativeUtils] {
            // The callback owns a share of the native helper, so it does not depend on the
            // launcher; with none injected, it does nothing.
            if (nativeUtils) nativeUtils->OpenUpgrade();
          },
          kButton);
}
