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
std::shared_ptr<UIStackController> FindStack() {
  return Lanternfold::Dependency::Services::Find<UIStackController>();
}
}  // namespace

FHEventTrackerTutorialObserver::FHEventTrackerTutorialObserver() {
  SetAdditionalDataSource(std::make_shared<Lanternfold::Tutorial::TutorialAdditionalDataSource>());
}

void FHEventTrackerTutorialObserver::OnReset(Lanternfold::Tutorial::ITutorial*) {}

bool AnimalCollectionTutorialObserver::Watched(Lanternfold::Tutorial::ITutorial* tutorial,
                                               Lanternfold::Tutorial::ITutorialStep* step) {
  return tutorial && step && tutorial->Name() == kTutorial && step->Name() == kStep;
}

void AnimalCollectionTutorialObserver::OnTriggered(Lanternfold::Tutorial::ITutorial*) {
  _stackController = FindStack();
}

void AnimalCollectionTutorialObserver::OnStepStarted(Lanternfold::Tutorial::ITutorial* tutorial,
                                                     Lanternfold::Tutorial::ITutorialStep* step) {
  if (!Watched(tutorial, step) || !_stackController) return;
  if (auto top = _stackController->Top(); top && top->Controller)
    if (auto* list = dynamic_cast<AnimalsListPopupController*>(top->Controller.Get()))
      list->SetAnimalScrollListActive(false);
}

void AnimalCollectionTutorialObserver::OnStepCompleted(Lanternfold::Tutorial::ITutorial* tutorial,
                                                       Lanternfold::Tutorial::ITutorialStep* step) {
  if (!Watched(tutorial, step) || !_stackController) return;
  for (const auto& node : _stackController->Stack()) {
    if (!node || !node->Controller) continue;
    if (auto* list = dynamic_cast<AnimalsListPopupController*>(node->Controller.Get())) {
      list->SetAnimalScrollListActive(true);
      return;
    }
  }
}

void AnimalCompleteTutorialObserver::OnStepStarted(Lanternfold::Tutorial::ITutorial*,
                                                   Lanternfold::Tutorial::ITutorialStep*) {
  _stackController = FindStack();
  Engyn::Ref<GetAnimalPopupController> popup;
  if (_stackController && UIStackControllerExtension::TryGetStackedController(*_stackController, popup))
    GetAnimalPopupController::TutorialHooks::OnAnimalCompleteTutorialStart();
  else
    Lanternfold::Base::Log::e(kNoPopup);
}

void AnimalCompleteTutorialObserver::OnCompleted(Lanternfold::Tutorial::ITutorial*) {
  _stackController = FindStack();
  Engyn::Ref<GetAnimalPopupController> popup;
  if (_stackController && UIStackControllerExtension::TryGetStackedController(*_stackController, popup))
    GetAnimalPopupController::TutorialHooks::OnAnimalCompleteTutorialCompleted();
  else
    Lanternfold::Base::Log::e(kNoPopup);
}
