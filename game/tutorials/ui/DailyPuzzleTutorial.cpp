/*
 * Drives a short forward-only state machine: CustomInit fills a map with one action per state and
 * enters FIRST, and each tap on the got-it button calls EnterState with the state that SetGotIt
 * last wired to it. An action switches the panel, starts or stops the arrows and wires the next
 * tap. END gives back what was borrowed, the points container and the hidden star, and then
 * reports completion.
 */
#include "game/tutorials/ui/DailyPuzzleTutorial.hpp"

#include "game/board-screens/ui/CollectibleBehaviour.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/modes/daily/ui/DailyPuzzleBoardController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/tutorials/ui/AnimationHelper.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {
// Takes any reference whose target has a scene object; a null one is skipped.
void SetActive(const auto& ref, bool active) {
  if (ref) ref->GetSceneObject().SetActive(active);
}
}  // namespace

void DailyPuzzleTutorial::CustomInit() {
  auto* daily = dynamic_cast<DailyPuzzleBoardController*>(_boardController.Get());
  if (!daily) throw Engyn::InvalidCastError("DailyPuzzleTutorial: the board is not a daily puzzle's board");
  _topBarView =
      _gameTopBar ? _gameTopBar->GetComponentInChildren<TopBarView>(true) : Engyn::Ref<TopBarView>();
  _newStateActions.clear();
  _newStateActions[State::FIRST] = [this] {
    if (_arrowButterfly)
      AnimationHelper::AnimationArrow(*_arrowButterfly, _arrowButterflyMovement,
                                      _arrowButterflyMovementDuration, false);
    GetSceneObject().SetActive(true);
    ActivateElements(State::FIRST);
    Bounce();
    SetGotIt(State::SECOND);
    // The container is borrowed only if there is an overlay bar to receive it. END puts it under
    // the top bar view itself, not under a remembered parent.
    if (_topBarView && _topBarView->Elements.ButterflyPointsContainer && _tutoTopBar)
      _topBarView->Elements.ButterflyPointsContainer->GetTransform().SetParent(_tutoTopBar.Get(), false);
  };
  _newStateActions[State::SECOND] = [this] {
    if (_arrowStars)
      AnimationHelper::AnimationArrow(*_arrowStars, _arrowStarsMovement, _arrowStarsMovementDuration, false);
    if (_arrowButterfly) AnimationHelper::StopArrowAnimation(*_arrowButterfly);
    ActivateElements(State::SECOND);
    SetGotIt(State::END);
  };
  _newStateActions[State::END] = [this] {
    if (_arrowStars) AnimationHelper::StopArrowAnimation(*_arrowStars);
    // Undoes the Hide at the end of CustomInit. The reference is weak, so a collectible that has
    // gone by now is skipped.
    if (auto star = _starCollectible.Lock()) star->Enable();
    ActivateElements(State::END);
    if (_topBarView && _topBarView->Elements.ButterflyPointsContainer)
      _topBarView->Elements.ButterflyPointsContainer->GetTransform().SetParent(&_topBarView->GetTransform(),
                                                                               false);
    CallOnComplete();
  };
  _state = State::FIRST;
  // With _entered false, EnterState lets FIRST through although _state already equals it.
  _entered = false;
  EnterState(State::FIRST);
  // Reset first, so a board without a star tile leaves no reference from an earlier run for END to
  // enable.
  _starCollectible.Reset();
  if (Tile* star = daily->GetStarTile(); star && star->Collectible()) {
    _starCollectible = Engyn::WeakRef<ICollectible>(star->Collectible());
    if (auto* behaviour = dynamic_cast<CollectibleBehaviour*>(star->Collectible().Get())) behaviour->Hide();
  }
}

void DailyPuzzleTutorial::EnterState(State state) {
  // Forward only, each state once: a tap on got-it after the end must not complete again.
  if (state < _state || (state == _state && _entered)) return;
  _state = state;
  _entered = true;
  auto it = _newStateActions.find(state);
  if (it == _newStateActions.end()) return;
  // Calling a copy keeps the running function alive even if the map is changed during the call.
  auto action = it->second;
  action();
}

// Sets every element on each call, so the result depends on the state alone: END matches neither
// panel and hides both, along with the step.
void DailyPuzzleTutorial::ActivateElements(State state) {
  GetSceneObject().SetActive(state != State::END);
  SetActive(_arrowStars, state == State::SECOND);
  SetActive(_textSecondStep, state == State::SECOND);
  SetActive(_arrowButterfly, state == State::FIRST);
  SetActive(_textFirstStep, state == State::FIRST);
}

void DailyPuzzleTutorial::SetGotIt(State next) {
  if (!_gotItButton) return;
  // Clears the button's listeners, whoever added them, so that one tap makes one move. Without it
  // the listener for SECOND would still be there beside the one for END.
  _gotItButton->OnClick().RemoveAllListeners();
  Engyn::WeakRef<DailyPuzzleTutorial> self{Engyn::Ref<DailyPuzzleTutorial>(this)};
  // The listener wired for END stays on the button after the end; EnterState then ignores its
  // call.
  _gotItButton->OnClick().AddListener(Engyn::Action<>::Keyed(this, "daily_tutorial", [self, next] {
    if (auto step = self.Lock()) step->EnterState(next);
    SoundPlayer::Play("btn_close");
  }));
}

void DailyPuzzleTutorial::Bounce() {
  if (!_circle) return;
  Engyn::WeakRef<DailyPuzzleTutorial> self{Engyn::Ref<DailyPuzzleTutorial>(this)};
  // Each bounce starts the next from its completion callback. The weak reference breaks the chain
  // once the step is gone.
  AnimationHelper::DoBounceAnimation(_circle->GetTransform(), _kStrength, _kCircleDuration, _ease, [self] {
    if (auto step = self.Lock()) step->Bounce();
  });
}
