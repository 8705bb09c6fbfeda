/*
 * Gives the board tutorials their common start, completion and access to the level screen. Init
 * stores the board and passes control to the step's CustomInit; the helpers then read the board
 * through a guarded pointer and do nothing, or return nothing, when it is null.
 */
#include "game/tutorials/ui/TutorialStep.hpp"

#include <string>

#include "framework/dependency/Services.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/IBoardTopBar.hpp"
#include "game/model/LevelModel.hpp"
#include "game/shell/GameFlowHelper.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// Both values are stored before CustomInit, which may start the step and need them at once.
// Without a level the number is 0.
void TutorialStep::Init(BaseBoardController* boardController, const LevelModel* level) {
  _boardController = boardController;
  _levelNumber = level ? level->Level() : 0;
  CustomInit();
}

void TutorialStep::TutorialStepCompleted() {
  CallOnComplete();
  TrackCompleteStep();
}

void TutorialStep::CallOnComplete() {
  if (OnComplete) {
    // The handler may set another callback or destroy what holds this one.
    Callback callback = OnComplete;
    callback();
  }
}

// The object's name selects the funnel step: "HintTutorial" gives HINT_BUTTON, while other names
// than the two known ones return untracked.
void TutorialStep::TrackCompleteStep() {
  const std::string& name = GetSceneObject().Name();
  FunnelStep step = FunnelStep::NONE;
  if (name == kShuffleTutorialName) step = FunnelStep::TAP_SHUFFLE_LEVEL_3;
  if (name == kHintTutorialName) step = FunnelStep::HINT_BUTTON;
  if (step == FunnelStep::NONE) return;
  std::shared_ptr<TrackingManager> tracking;
  // The tracker given to the board takes precedence over the registered service.
  if (auto* board = _boardController.Get()) tracking = board->Given().Tracking;
  if (!tracking) tracking = Lanternfold::Dependency::Services::Find<TrackingManager>();
  if (tracking) tracking->TrackFunnelStep(step);
}

BoardSceneController* TutorialStep::BoardScreen() const {
  auto* board = _boardController.Get();
  return board ? board->BoardSceneController() : nullptr;
}

Engyn::Ref<IBoardTopBar> TutorialStep::TopBar() const {
  auto* board = _boardController.Get();
  return board ? board->Layout.TopBarView() : Engyn::Ref<IBoardTopBar>();
}

void TutorialStep::SetTopBarActive(bool active) const {
  Engyn::Ref<IBoardTopBar> bar = TopBar();
  if (!bar) return;
  // The bar is reached through an interface, so the cast finds the component whose object can be
  // switched.
  if (auto* component = dynamic_cast<Engyn::Component*>(bar.Get()))
    component->GetSceneObject().SetActive(active);
}

void TutorialStep::SetBackButtonActive(bool active) const {
  Engyn::Ref<IBoardTopBar> bar = TopBar();
  if (!bar) return;
  GameFlowHelper::ActivateLevelBackButtonFromTutorial(bar->GetBackButton(), active);
}

// Without a board the routine is dropped unstarted; otherwise it is wrapped with the board's life
// guard.
void TutorialStep::RunWhileBoardAlive(Engyn::Routine body) {
  auto* board = _boardController.Get();
  if (!board) return;
  StartCoroutine(WhileAlive(board->Life().Guard(), std::move(body)));
}
