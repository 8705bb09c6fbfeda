/*
 * Loads the trivia screen's template, finds the screen stack and pushes a copy, with Init run on
 * it as part of the push. An empty reference comes back when the template or the stack is missing,
 * so a caller has to test the result.
 */
#include "game/features/ui/TriviaFeaturePopupComponent.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/features/ui/TriviaMainScreenController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"

Engyn::Ref<Lanternfold::GUIControl::UIViewController> TriviaFeaturePopupComponent::OpenMainPopupImpl() {
  Engyn::Ref<TriviaMainScreenController> screenTemplate = TriviaMainScreenController::LoadPrefab();
  if (!screenTemplate) return {};
  // The stack is a scene component that lives shorter than the container: found at each opening.
  auto stack = Lanternfold::Dependency::Services::Find<Lanternfold::GUIControl::UIStackController>();
  if (!stack) return {};
  return UIStackControllerExtension::InstantiateAndPushView<TriviaMainScreenController>(
      *stack, screenTemplate, [](TriviaMainScreenController& screen) { screen.Init(); }, true);
}
