#pragma once
#include <string>

#include "framework/base/Liveness.hpp"
#include "game/board/WordRules.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class IWordValidator;
class TextFeedbackController;

// Shows the word results that have no look of their own on the board as texts over it, and the
// select-a-tile prompt of the letter power-up.
class BoardTextFeedbackController : public Engyn::Behaviour {
  ENGYN_TYPE(BoardTextFeedbackController, (Engyn::Behaviour))
 public:
  static constexpr const char* _kWordAlreadyFoundMsg = "word_already_found";
  static constexpr const char* _kWordBlockedMsg = "word_blocked";
  static constexpr const char* _kSelectTileMsg = "select_a_tile";
  static constexpr const char* _kOffensiveWordFoundTid = "tid_offensive_word";
  static constexpr const char* _kBonusWordCanNotBeCollectedTid = "tid_bonus_word_cannot_be_collected";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_textFeedbackController", _textFeedbackController);
  }

  // ClearEvents drops the subscription; the validator is held by a guard, none once it is gone.
  void Init(IWordValidator* wordValidator);
  void RegisterEvents();
  void ClearEvents();
  void OnWordValidated(WordValidationResult result, bool userWritten, const std::string& word);
  void ShowSelectPowerUpMessage();
  void HideSelectPowerUpMessage();

  // The key each result shows; none for the others.
  static const char* MessageFor(WordValidationResult result);
  void SetTextFeedbackController(Engyn::Ref<TextFeedbackController> controller) {
    _textFeedbackController = std::move(controller);
  }

 protected:
  void OnDestroy() override;

 private:
  Engyn::Ref<TextFeedbackController> _textFeedbackController;
  Guarded<IWordValidator> _wordValidator;
  Engyn::Subscription _validatedSubscription;
  int _selectMessageId = -1;
};
