/*
 * Declares a queue step that lasts as long as a flight: StartImplementation launches a copy of the
 * template and Arrived ends the step, either on landing or at once when a needed part is absent.
 */
#pragma once
#include <functional>

#include "game/board/PooledAction.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class TravelingBonusWord;

// Sends the preview's word flying to the bonus-words button; finished when it arrives.
class PooledActionSpawnBonusFly : public PooledAction {
 public:
  PooledActionSpawnBonusFly(Engyn::Ref<TravelingBonusWord> bonusWordTemplate,
                            Engyn::Ref<Engyn::TextLabel> textField,
                            Engyn::Ref<Engyn::Button> bonusWordsButton,
                            std::function<void()> onArrivedAction);
  bool IsFinished() const override { return _isFinished; }

 protected:
  void StartImplementation() override;

 private:
  // Runs its body once; the flag stops a second call from repeating the arrival action.
  void Arrived();

  Engyn::Ref<TravelingBonusWord> _bonusWordTemplate;
  Engyn::Ref<Engyn::TextLabel> _textField;
  Engyn::Ref<Engyn::Button> _bonusWordsButton;
  std::function<void()> _onArrivedAction;
  // Reset on arrival, which ends the subscription to the flight.
  Engyn::Subscription _completed;
  bool _isFinished = false;
};
