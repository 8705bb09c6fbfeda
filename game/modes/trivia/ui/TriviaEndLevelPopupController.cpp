/*
 * Shows the popup that closes a completed trivia run and moves the bucket index on. SpawnPopup
 * loads the template and passes Init to the push as its set-up step; Init injects the managers,
 * tracks the run, counts the bucket and fills the bar. OnAppearing wires the next button to Close,
 * which hides the popup and asks the board's screen to quit. The board is held through a guard
 * that is tested before later use.
 */
#include "game/modes/trivia/ui/TriviaEndLevelPopupController.hpp"

#include "framework/dependency/Services.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/IBoardTopBar.hpp"
#include "game/features/FeatureMilestonesManager.hpp"
#include "game/features/TriviaBucketManager.hpp"
#include "game/features/TriviaLevelModel.hpp"
#include "game/features/ui/TriviaTrackingManager.hpp"
#include "game/modes/GameModeDefinition.hpp"
#include "game/modes/trivia/TriviaLevelProvider.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void TriviaEndLevelPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<TriviaEndLevelPopupController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&TriviaEndLevelPopupController::_bucketManager, OptionalDependency());
  d.Field(&TriviaEndLevelPopupController::_trackingManager, OptionalDependency());
}

Engyn::Ref<TriviaEndLevelPopupController> TriviaEndLevelPopupController::SpawnPopup(
    BaseBoardController& board, int32_t totalQuestions) {
  auto tpl = Engyn::Resources::Load<TriviaEndLevelPopupController>(TemplateName);
  const auto& stack = board.StackController();
  // Tested before anything is pushed: on an empty return Init has not run and the bucket index is
  // unchanged.
  if (!tpl || !stack) return {};
  Guarded<BaseBoardController> guarded(board);
  return UIStackControllerExtension::InstantiateAndPushView<TriviaEndLevelPopupController>(
      *stack, tpl,
      [guarded, totalQuestions](TriviaEndLevelPopupController& popup) {
        if (guarded) popup.Init(*guarded.Get(), totalQuestions);
      },
      true);
}

void TriviaEndLevelPopupController::Init(BaseBoardController& board, int32_t totalQuestions) {
  _boardController = Guarded<BaseBoardController>(board);
  // Has to precede the manager checks, as injection fills both fields. Each is optional, so each
  // is tested.
  Lanternfold::Dependency::Services::Inject(*this);
  if (_bucketManager) {
    if (_trackingManager) {
      // Stays empty without a trivia provider, and questions of another model type are skipped.
      std::vector<std::shared_ptr<TriviaLevelModel>> run;
      auto* handlers = board.Model().GameModeDefinition();
      if (const auto* provider =
              handlers ? dynamic_cast<const TriviaLevelProvider*>(&handlers->LevelProvider()) : nullptr)
        for (const auto& question : provider->Questions())
          if (auto trivia = std::dynamic_pointer_cast<TriviaLevelModel>(question)) run.push_back(trivia);
      const auto& milestones = _bucketManager->FeatureMilestonesManager();
      const auto current = milestones ? milestones->GetCurrentMilestone() : nullptr;
      // Tracked before the index moves, so the event carries the finished bucket: at index 2, 2 is
      // sent and only then increased.
      _trackingManager->TrackQuestionsBucketCompleted(current.get(), _bucketManager->BucketIndex(), run);
    }
    // Outside the tracking check, so the bucket counts even without a tracking manager.
    _bucketManager->IncreaseBucketIndex();
  }
  if (_progressBar) {
    // The total is also passed as the progress: a run of 5 shows 5 of 5.
    _progressBar->Init(totalQuestions, totalQuestions, 0, totalQuestions);
    _progressBar->SetBarLocalizedTextFormat(GoalTextKey);
  }
}

void TriviaEndLevelPopupController::OnAppearing() {
  Super::OnAppearing();
  if (_boardController)
    if (auto bar = _boardController->Layout.TopBarView()) bar->OnDisappear();
  if (_nextButton) {
    // A weak reference, because the popup holds the button and the button holds this listener; a
    // strong one would form a cycle.
    Engyn::WeakRef<TriviaEndLevelPopupController> self(Engyn::Ref<TriviaEndLevelPopupController>(this));
    _nextButton->OnClick().RemoveAllListeners();
    _nextButton->OnClick().AddListener([self] {
      if (auto popup = self.Lock()) popup->Close();
    });
  }
  SoundPlayer::Play(AppearSound);
}

void TriviaEndLevelPopupController::Close() {
  if (_closed) return;
  // Set before hiding, so a second press or a nested call cannot quit the level twice.
  _closed = true;
  HideImmediate(true);
  if (_boardController)
    if (auto* screen = _boardController->BoardSceneController())
      screen->Exits.QuitLevelWithoutRemovingLives();
}
