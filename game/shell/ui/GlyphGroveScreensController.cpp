/*
 * Adds key handling to the inherited screen stack: Awake fetches the tutorial manager, and Update
 * consults it before looking at the key.
 */
#include "game/shell/ui/GlyphGroveScreensController.hpp"

#include "framework/dependency/Services.hpp"
#include "game/tutorials/ITutorialManager.hpp"
#include "platform/engyn/events/Input.hpp"

void GlyphGroveScreensController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<GlyphGroveScreensController>& d) {
  d.Field(&GlyphGroveScreensController::_tutorialManager, Lanternfold::Dependency::OptionalDependency());
}

void GlyphGroveScreensController::Awake() {
  Super::Awake();
  Lanternfold::Dependency::Services::Inject(*this);
}

void GlyphGroveScreensController::Update() {
  // The manager is optional; when there is none, this check passes and the key keeps working.
  if (_tutorialManager && _tutorialManager->HasActive()) return;
  if (Engyn::InputSystem::Current().GetKeyDown(Engyn::KeyCode::Escape)) OnSpecialButtonClickedEvent();
}
