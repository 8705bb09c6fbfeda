#pragma once
#include <cstdint>
#include <memory>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/shell/ui/ProgressBarWithSeparators.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Ref.hpp"

class BaseBoardController;
class TriviaBucketManager;
class TriviaTrackingManager;

// The bucket-completed popup at the end of a trivia run: the bucket is counted when it is set up;
// its next button leaves the board without costing a life.
class TriviaEndLevelPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(TriviaEndLevelPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "Trivia/TriviaEndLevelPopup";
  static constexpr const char* AppearSound = "stg_mp_win";
  static constexpr const char* GoalTextKey = "trivia_questions_panel_goal_text";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_nextButton", _nextButton);
    v("_progressBar", _progressBar);
  }
  template <class M>
  static void Methods(M& m) {
    m("Close", &TriviaEndLevelPopupController::Close);
  }

  // From its template on the services' stack, set up before the push; none without either.
  static Engyn::Ref<TriviaEndLevelPopupController> SpawnPopup(BaseBoardController& board,
                                                              int32_t totalQuestions);
  // Tracks the completion with the counts before it, counts the bucket, shows the full bar.
  void Init(BaseBoardController& board, int32_t totalQuestions);
  // Once: hides at once and leaves the board.
  void Close() override;

  const Engyn::Ref<Engyn::Button>& NextButton() const { return _nextButton; }
  const Engyn::Ref<ProgressBarWithSeparators>& ProgressBar() const { return _progressBar; }

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<TriviaEndLevelPopupController>& d);

 protected:
  void OnAppearing() override;

 private:
  Engyn::Ref<Engyn::Button> _nextButton;
  Engyn::Ref<ProgressBarWithSeparators> _progressBar;
  Guarded<BaseBoardController> _boardController;
  std::shared_ptr<TriviaBucketManager> _bucketManager;
  std::shared_ptr<TriviaTrackingManager> _trackingManager;
  bool _closed = false;
};
