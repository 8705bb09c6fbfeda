/*
 * Ties tutorial progress to the animal list and the rescue popup on the view stack. The list
 * observer takes the stack when a tutorial triggers, turns the list's scrolling off when its
 * watched step starts and on again when that step completes. The popup observer looks the stack up
 * at each call instead and fires the popup's hooks only while such a popup is stacked. The event
 * tracker only gets the game's data source and an empty reset handler.
 */
#include "game/tutorials/ui/GameTutorialObservers.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/tutorial/ITutorial.hpp"
#include "framework/tutorial/ITutorialStep.hpp"
#include "game/collection/ui/AnimalsListPopupController.hpp"
#include "game/collection/ui/GetAnimalPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/tutorials/TutorialAdditionalDataSource.hpp"

using Lanternfold::GUIControl::UIStackController;

namespace {
// Observers live in configuration data, out of the container's reach.
Engyn::Ref<UIStackController> FindStack() {
  auto stack = Lanternfold::Dependency::Services::Find<UIStackController>();
  return stack ? Engyn::Ref<UIStackController>(stack.get()) : Engyn::Ref<UIStackController>();
}
}  // namespace

// Installs a default data source, so the tracker has one even when its configuration names none.
FHEventTrackerTutorialObserver::FHEventTrackerTutorialObserver() {
  SetAdditionalDataSource(std::make_shared<Lanternfold::Tutorial::TutorialAdditionalDataSource>());
}

void FHEventTrackerTutorialObserver::OnReset(Lanternfold::Tutorial::ITutorial*) {}

bool AnimalCollectionTutorialObserver::Watched(Lanternfold::Tutorial::ITutorial* tutorial,
                                               Lanternfold::Tutorial::ITutorialStep* step) {
  return tutorial && step && tutorial->Name() == kTutorial && step->Name() == kStep;
}

void AnimalCollectionTutorialObserver::OnTriggered(Lanternfold::Tutorial::ITutorial*) {
  // Must run before the step calls: until a trigger has found a stack, the weak reference locks to
  // nothing and both step methods return early.
  _stackController = FindStack();
}

void AnimalCollectionTutorialObserver::OnStepStarted(Lanternfold::Tutorial::ITutorial* tutorial,
                                                     Lanternfold::Tutorial::ITutorialStep* step) {
  Engyn::Ref<UIStackController> stack = _stackController.Lock();
  if (!Watched(tutorial, step) || !stack) return;
  // Only the top controller is tested, so a list lying under another view is left as it is.
  if (auto top = stack->Top(); top && top->Controller)
    if (auto* list = dynamic_cast<AnimalsListPopupController*>(top->Controller.Get()))
      list->SetAnimalScrollListActive(false);
}

void AnimalCollectionTutorialObserver::OnStepCompleted(Lanternfold::Tutorial::ITutorial* tutorial,
                                                       Lanternfold::Tutorial::ITutorialStep* step) {
  Engyn::Ref<UIStackController> stack = _stackController.Lock();
  if (!Watched(tutorial, step) || !stack) return;
  // Searches the whole stack, as another view may cover the list by the time the step ends. The
  // first list found is switched on and the search stops.
  for (const auto& node : stack->Stack()) {
    if (!node || !node->Controller) continue;
    if (auto* list = dynamic_cast<AnimalsListPopupController*>(node->Controller.Get())) {
      list->SetAnimalScrollListActive(true);
      return;
    }
  }
}

void AnimalCompleteTutorialObserver::OnStepStarted(Lanternfold::Tutorial::ITutorial*,
                                                   Lanternfold::Tutorial::ITutorialStep*) {
  Engyn::Ref<UIStackController> stack = FindStack();
  Engyn::Ref<GetAnimalPopupController> popup;
  // The popup reference only proves that one is stacked; the hook is called on the class, not on
  // that instance. Steps are not filtered, so this runs for each step that starts.
  if (stack && UIStackControllerExtension::TryGetStackedController(*stack, popup))
    GetAnimalPopupController::TutorialHooks::OnAnimalCompleteTutorialStart();
  else
    Lanternfold::Base::Log::e(kNoPopup);
}

void AnimalCompleteTutorialObserver::OnCompleted(Lanternfold::Tutorial::ITutorial*) {
  Engyn::Ref<UIStackController> stack = FindStack();
  Engyn::Ref<GetAnimalPopupController> popup;
  if (stack && UIStackControllerExtension::TryGetStackedController(*stack, popup))
    GetAnimalPopupController::TutorialHooks::OnAnimalCompleteTutorialCompleted();
  else
    Lanternfold::Base::Log::e(kNoPopup);
}
