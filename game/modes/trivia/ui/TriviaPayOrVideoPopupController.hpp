#pragma once
#include <cstdint>

#include "game/shell/ui/PayOrVideoPopupController.hpp"
#include "game/shell/ui/ProgressBarWithSeparators.hpp"

// The continue offer of a timed-out trivia question: the common pay-or-video popup with the run's
// progress (the questions passed of the run's questions).
class TriviaPayOrVideoPopupController : public PayOrVideoPopupController {
  ENGYN_TYPE(TriviaPayOrVideoPopupController, (PayOrVideoPopupController))
 public:
  static constexpr const char* TemplateName = "Trivia/TriviaPayOrVideoPopup";
  static constexpr const char* ProgressTextKey = "trivia_pay_or_video_progress";

  class TriviaConfig : public Config {
   public:
    int32_t QuestionPassed = 0;
    int32_t TotalQuestions = 0;
  };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_progressBar", _progressBar);
  }

  // From its template, pushed on the stack hiding what is below; none without the template.
  static Engyn::Ref<TriviaPayOrVideoPopupController> SpawnPopup(
      Lanternfold::GUIControl::UIStackController& stack, const TriviaConfig& config);
  void Init(const TriviaConfig& config);

  const Engyn::Ref<ProgressBarWithSeparators>& ProgressBar() const { return _progressBar; }

 protected:
  // With one of the two offers only, it takes the middle of both places: no empty slot shows.
  void OnAppearing() override;

 private:
  Engyn::Ref<ProgressBarWithSeparators> _progressBar;
};
