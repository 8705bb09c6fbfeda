#pragma once
#include <functional>
#include <map>

#include "game/tutorials/ui/TutorialStep.hpp"
#include "platform/engyn/controls/Button.hpp"
// The ease fields read by name: the names are declared with the tween component.
#include "platform/engyn/anim/TweenComponent.hpp"
#include "platform/engyn/core/Easing.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Engyn {
class Button;
class Image;
class RectTransform;
class TextLabel;
}  // namespace Engyn
class ICollectible;
class TopBarView;

// The puzzle of the day, in two panels: the butterfly points (the bar's container moved into the
// overlay's copy of the bar), then the stars; the star tile's butterfly is hidden meanwhile. The
// got-it button moves it on.
class DailyPuzzleTutorial : public TutorialStep {
  ENGYN_TYPE(DailyPuzzleTutorial, (TutorialStep))
 public:
  enum class State : int32_t { FIRST = 0, SECOND = 1, END = 2 };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_circle", _circle);
    v("_gotItButton", _gotItButton);
    v("_textFirstStep", _textFirstStep);
    v("_textSecondStep", _textSecondStep);
    v("_gameTopBar", _gameTopBar);
    v("_tutoTopBar", _tutoTopBar);
    v("_kStrength", _kStrength);
    v("_kCircleDuration", _kCircleDuration);
    v("_ease", _ease);
    v("_arrowStars", _arrowStars);
    v("_arrowButterfly", _arrowButterfly);
    v("_arrowStarsMovement", _arrowStarsMovement);
    v("_arrowButterflyMovement", _arrowButterflyMovement);
    v("_arrowStarsMovementDuration", _arrowStarsMovementDuration);
    v("_arrowButterflyMovementDuration", _arrowButterflyMovementDuration);
  }

  void OnWordValidated(WordValidationResult) override {}
  void OnLevelCompleted() override {}

  State CurrentState() const { return _state; }
  void EnterState(State state);

 protected:
  void CustomInit() override;

 private:
  void ActivateElements(State state);
  void Bounce();
  void SetGotIt(State next);

  Engyn::Ref<Engyn::Image> _circle;
  Engyn::Ref<Engyn::Button> _gotItButton;
  Engyn::Ref<Engyn::TextLabel> _textFirstStep;
  Engyn::Ref<Engyn::TextLabel> _textSecondStep;
  Engyn::Ref<Engyn::RectTransform> _gameTopBar;
  Engyn::Ref<Engyn::RectTransform> _tutoTopBar;
  float _kStrength = 1.1f;
  float _kCircleDuration = 3.f;
  Engyn::Ease _ease = Engyn::Ease::Linear;
  Engyn::Ref<Engyn::Image> _arrowStars;
  Engyn::Ref<Engyn::Image> _arrowButterfly;
  Engyn::Vector3 _arrowStarsMovement{0.f, 1.f, 0.f};
  Engyn::Vector3 _arrowButterflyMovement{0.f, 1.f, 0.f};
  float _arrowStarsMovementDuration = 1.f;
  float _arrowButterflyMovementDuration = 1.f;
  // Run time.
  Engyn::Ref<TopBarView> _topBarView;
  std::map<State, std::function<void()>> _newStateActions;
  State _state = State::FIRST;
  bool _entered = false;
  Engyn::WeakRef<ICollectible> _starCollectible;
};
