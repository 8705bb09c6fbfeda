#include "game/shell/ui/GlyphGroveScreensController.hpp"

#include "game/model/RootServices.hpp"
#include "game/tutorials/ITutorialManager.hpp"
#include "platform/engyn/events/Input.hpp"

void GlyphGroveScreensController::Awake() {
  Super::Awake();
  _tutorialManager = RootServices::TryResolve<ITutorialManager>();
}

void GlyphGroveScreensController::Update() {
  if (_tutorialManager && _tutorialManager->HasActive()) return;
  if (Engyn::InputSystem::Current().GetKeyDown(Engyn::KeyCode::Escape)) OnSpecialButtonClickedEvent();
}
