#pragma once
#include <memory>
#include <string>

#include "framework/base/Liveness.hpp"
#include "game/board/WordRules.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn::tween {
class Sequence;
}
class BaseBoardController;
class LetterBox;

// A wheel letter's reactions to the results of the words it was part of, and to the victory.
class LetterBoxAnimator : public Engyn::Behaviour {
  ENGYN_TYPE(LetterBoxAnimator, (Engyn::Behaviour))
 public:
  using Result = WordValidationResult;

  static constexpr float _kFeedbackAnimDuration = 0.5f;
  static constexpr Engyn::Vector3 _validFeedbackForce{0.3f, 0.3f, 0.3f};
  static constexpr Engyn::Vector3 _invalidFeedbackForce{0.f, 0.f, 100.f};

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  // Follows the board's results and its victory.
  void Init(Engyn::Ref<LetterBox> letterController, BaseBoardController* boardController);
  // Stops the current reaction (back to rest when still active), then plays this one from its start.
  void PlayAnimation(const std::shared_ptr<Engyn::tween::Sequence>& animationToPlay);
  void StopCurrentAnimation();
  void PlayValidWordAnimation();
  void PlayInvalidWordAnimation();
  void PlayVictoryAnimation(float animDuration);
  void OnWordValidated(Result result, bool userWritten, const std::string& word);
  void OnBoardVictory(float animDuration);

  const std::shared_ptr<Engyn::tween::Sequence>& CurrentAnim() const { return _currentAnim; }

 protected:
  void OnDestroy() override;

 private:
  void BuildReactions();
  // The letter's rest pose: no turn, scale 1.
  void Rest();

  Engyn::Ref<LetterBox> _letterController;
  Guarded<::BaseBoardController> _boardController;
  std::shared_ptr<Engyn::tween::Sequence> _validWordAnim;
  std::shared_ptr<Engyn::tween::Sequence> _invalidWordAnim;
  std::shared_ptr<Engyn::tween::Sequence> _currentAnim;
  Engyn::Subscription _wordValidated;
  Engyn::Subscription _victory;
};
