#pragma once
#include <functional>
#include <memory>

#include "framework/base/Liveness.hpp"
#include "game/board/WordRules.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class BaseBoardController;
class BoardSceneController;
class IBoardTopBar;
class LevelModel;

// One board tutorial: an overlay object of the level screen that the board tutorial manager
// starts, hands the validated words to while it runs and tells of the level's end. It ends by
// calling its completion callback (TutorialStepCompleted also tracks the funnel step of the
// shuffle and hint tutorials).
class TutorialStep : public Engyn::Behaviour {
  ENGYN_TYPE(TutorialStep, (Engyn::Behaviour))
 public:
  using Callback = std::function<void()>;
  static constexpr const char* kShuffleTutorialName = "ShuffleTutorial";
  static constexpr const char* kHintTutorialName = "HintTutorial";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  // Keeps the board and the level's number, then the step's own start.
  void Init(BaseBoardController* boardController, const LevelModel* level);
  void RegisterOnCompleteAction(Callback callback) { OnComplete = std::move(callback); }
  void LevelCompleted() { OnLevelCompleted(); }
  // The completion callback, then the funnel step.
  void TutorialStepCompleted();

  virtual void OnWordValidated(WordValidationResult result) = 0;
  virtual void OnLevelCompleted() = 0;

  Callback OnComplete;

  BaseBoardController* BoardController() const { return _boardController; }
  int32_t LevelNumber() const { return _levelNumber; }
  const Liveness& Life() const { return _life; }

 protected:
  virtual void CustomInit() = 0;
  void TrackCompleteStep();
  // Calls OnComplete alone (the steps that end without tracking).
  void CallOnComplete();

  // The level screen and its top bar while they live.
  BoardSceneController* BoardScreen() const;
  Engyn::Ref<IBoardTopBar> TopBar() const;
  // The top bar's own object shown or hidden (nothing without one).
  void SetTopBarActive(bool active) const;
  // The level's back button shown or hidden as the fast-play setting allows.
  void SetBackButtonActive(bool active) const;
  // Runs on the step's object while the step and its board live.
  void RunWhileBoardAlive(Engyn::Routine body);

  Guarded<::BaseBoardController> _boardController;
  int32_t _levelNumber = 0;

 private:
  Liveness _life;
};
