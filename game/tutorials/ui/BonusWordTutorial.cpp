/*
 * Runs the bonus-word tutorial as three forward-only states, each with an action that CustomInit
 * puts in a map and EnterState runs. FIRST lends the bonus-words button to the tutorial's bar and
 * waits for the popup; SECOND undoes that and starts the popup's own tutorial; THIRD reports
 * completion. The top bar's popup callback drives the first change and the popup tutorial's close
 * action the second.
 */
#include "game/tutorials/ui/BonusWordTutorial.hpp"

#include "game/board-screens/ui/BonusWordsPopupController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/tutorials/ui/AnimationHelper.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

void BonusWordTutorial::CustomInit() {
  _topBarView =
      _gameTopBar ? _gameTopBar->GetComponentInChildren<TopBarView>(true) : Engyn::Ref<TopBarView>();
  _newStateActions.clear();
  _newStateActions[State::FIRST] = [this] {
    if (_topArrowImage)
      AnimationHelper::AnimationArrow(*_topArrowImage, _arrowMovement, _arrowDuration, false);
    Engyn::WeakRef<BonusWordTutorial> self{Engyn::Ref<BonusWordTutorial>(this)};
    if (_topBarView)
      _topBarView->Opens.SetOnBonusWordPopupShownAction([self](BonusWordsPopupController& popup) {
        if (auto step = self.Lock()) step->OnBonusWordPopupShown(popup);
      });
    if (_topArrowImage) _topArrowImage->GetSceneObject().SetActive(true);
    GetSceneObject().SetActive(true);
    Bounce();
    if (_topBarView && _topBarView->BonusWordsButton && _tutoTopBar)
      _topBarView->BonusWordsButton->GetTransform().SetParent(_tutoTopBar.Get(), false);
  };
  _newStateActions[State::SECOND] = [this] {
    if (_topArrowImage) {
      AnimationHelper::StopArrowAnimation(*_topArrowImage);
      _topArrowImage->GetSceneObject().SetActive(false);
    }
    GetSceneObject().SetActive(false);
    if (_topBarView) {
      _topBarView->Opens.SetOnBonusWordPopupShownAction(nullptr);
      if (_topBarView->BonusWordsButton)
        _topBarView->BonusWordsButton->GetTransform().SetParent(&_topBarView->GetTransform(), false);
    }
    // The raw pointer is taken out and cleared at once, so the step does not keep it beyond this
    // action. A popup with no tutorial part to show moves straight on to THIRD, as no close action
    // would ever come.
    BonusWordsPopupController* popup = std::exchange(_shownPopup, nullptr);
    if (!popup) return;
    Engyn::Ref<BonusWordsPopupTutorialController> tutorial = popup->ActivateTuto();
    if (!tutorial) {
      EnterState(State::THIRD);
      return;
    }
    Engyn::WeakRef<BonusWordTutorial> self{Engyn::Ref<BonusWordTutorial>(this)};
    Engyn::WeakRef<BonusWordsPopupTutorialController> weakTutorial(tutorial);
    tutorial->SetOnCloseAction([self, weakTutorial] {
      if (auto t = weakTutorial.Lock()) t->SetOnCloseAction(nullptr);
      if (auto step = self.Lock()) step->EnterState(State::THIRD);
    });
  };
  _newStateActions[State::THIRD] = [this] { CallOnComplete(); };
  // Reset directly, because after an earlier run the state may be THIRD and EnterState would
  // refuse to go back to FIRST.
  _state = State::FIRST;
  EnterState(State::FIRST);
}

void BonusWordTutorial::EnterState(State state) {
  // The states move only forward.
  if (state < _state) return;
  _state = state;
  auto it = _newStateActions.find(state);
  if (it != _newStateActions.end()) {
    // Running a copy keeps the function alive even if the map is refilled meanwhile.
    auto action = it->second;
    action();
  }
}

// Each finished bounce starts the next one through the callback; the weak reference ends the chain
// once the step is gone.
void BonusWordTutorial::Bounce() {
  if (!_topBarView || !_topBarView->Elements.BonusWordsCircle) return;
  Engyn::Transform* parent = _topBarView->Elements.BonusWordsCircle->GetTransform().Parent();
  if (!parent) return;
  Engyn::WeakRef<BonusWordTutorial> self{Engyn::Ref<BonusWordTutorial>(this)};
  AnimationHelper::DoBounceAnimation(*parent, _kStrength, _kCircleDuration, _ease, [self] {
    if (auto step = self.Lock()) step->Bounce();
  });
}

void BonusWordTutorial::OnBonusWordPopupShown(BonusWordsPopupController& popup) {
  if (_state != State::FIRST) return;
  // Stored before EnterState, because the SECOND action reads the popup from this field.
  _shownPopup = &popup;
  EnterState(State::SECOND);
}
