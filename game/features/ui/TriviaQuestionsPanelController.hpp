#pragma once
#include <cstdint>
#include <string>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/shell/ui/ProgressBarWithSeparators.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The trivia question over the board screen, carried by the board configuration: the question's
// text, the run's progress (the questions answered, and the one in play) and the back board the
// question's tiles are laid out in. The board screen hides it when it is created; a trivia board
// shows it.
class TriviaQuestionsPanelController : public Engyn::Behaviour {
  ENGYN_TYPE(TriviaQuestionsPanelController, (Engyn::Behaviour))
 public:
  static constexpr const char* GoalTextKey = "trivia_questions_panel_goal_text";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_backBoard", _backBoard);
    v("_questionText", _questionText);
    v("_progressBarAnimated", _progressBarAnimated);
    v("_progressBar", _progressBar);
  }

  // Shown, both bars over the run's questions with one segment each.
  void Init(int32_t totalQuestions);
  // The question at `index` (from 0) is in play.
  void OnLevelLoaded(int32_t index, const std::string& questionTid);

  const Engyn::Ref<Engyn::RectTransform>& BackBoard() const { return _backBoard; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& QuestionText() const { return _questionText; }
  const Engyn::Ref<ProgressBarWithSeparators>& ProgressBarAnimated() const { return _progressBarAnimated; }
  const Engyn::Ref<ProgressBarWithSeparators>& ProgressBar() const { return _progressBar; }

 private:
  Engyn::Ref<Engyn::RectTransform> _backBoard;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _questionText;
  Engyn::Ref<ProgressBarWithSeparators> _progressBarAnimated;
  Engyn::Ref<ProgressBarWithSeparators> _progressBar;
};
