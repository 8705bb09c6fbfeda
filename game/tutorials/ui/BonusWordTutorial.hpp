#pragma once
#include <functional>
#include <map>

#include "game/tutorials/ui/TutorialStep.hpp"
// The ease fields read by name: the names are declared with the tween component.
#include "platform/engyn/anim/TweenComponent.hpp"
#include "platform/engyn/core/Easing.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace Engyn {
class Image;
class RectTransform;
}  // namespace Engyn
class BonusWordsPopupController;
class TopBarView;

// The bonus words: an arrow and a pulsing circle on the top bar's bonus-words button (moved
// into the overlay's copy of the bar); the popup it opens shows its own tutorial part, whose
// close ends the step.
class BonusWordTutorial : public TutorialStep {
  ENGYN_TYPE(BonusWordTutorial, (TutorialStep))
 public:
  enum class State : int32_t { FIRST = 0, SECOND = 1, THIRD = 2 };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_gameTopBar", _gameTopBar);
    v("_tutoTopBar", _tutoTopBar);
    v("_kStrength", _kStrength);
    v("_kCircleDuration", _kCircleDuration);
    v("_ease", _ease);
    v("_topArrowImage", _topArrowImage);
    v("_arrowMovement", _arrowMovement);
    v("_arrowDuration", _arrowDuration);
  }

  void OnWordValidated(WordValidationResult) override {}
  void OnLevelCompleted() override {}
  void OnBonusWordPopupShown(BonusWordsPopupController& popup);

  State CurrentState() const { return _state; }

 protected:
  void CustomInit() override;

 private:
  void EnterState(State state);
  void Bounce();

  Engyn::Ref<Engyn::RectTransform> _gameTopBar;
  Engyn::Ref<Engyn::RectTransform> _tutoTopBar;
  float _kStrength = 1.1f;
  float _kCircleDuration = 3.f;
  Engyn::Ease _ease = Engyn::Ease::Linear;
  Engyn::Ref<Engyn::Image> _topArrowImage;
  Engyn::Vector3 _arrowMovement{0.f, 1.f, 0.f};
  float _arrowDuration = 1.f;
  // Run time.
  Engyn::Ref<TopBarView> _topBarView;
  std::map<State, std::function<void()>> _newStateActions;
  State _state = State::FIRST;
  BonusWordsPopupController* _shownPopup = nullptr;
};
