#pragma once
#include "framework/base/Liveness.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class BaseBoardController;
class BoardSceneController;
class LevelModel;

// The board's tutorials. No board tutorial is shipped yet: no level has one and none runs, so
// the board screen always runs its start-level popups.
class BoardTutorialManager : public Engyn::Behaviour {
  ENGYN_TYPE(BoardTutorialManager, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  void Init(BaseBoardController* boardController, const Engyn::Ref<BoardSceneController>& boardScene);
  void OnLevelLoaded() {}
  bool HasTutorial(const LevelModel* /*level*/) const { return false; }
  void OnLevelInitialized(const LevelModel* /*level*/) {}
  bool IsTutorialRunning() const { return false; }

  BaseBoardController* BoardController() const { return _boardController; }

 private:
  Guarded<::BaseBoardController> _boardController;
  Engyn::WeakRef<BoardSceneController> _boardScene;
};
