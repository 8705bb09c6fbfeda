#pragma once
#include "game/board-screens/ui/CollectibleBehaviour.hpp"
#include "game/modes/daily/ui/DailyPuzzleGoalController.hpp"
#include "platform/engyn/scene/Ref.hpp"

class ButterflyPointsContanier;

// The daily puzzle's butterfly on a tile. Caught when the tile's letter is revealed, it flies to
// the filled end of the top bar's butterfly bar; once it has landed and the tile's own reveal has
// played, the player scores a butterfly point per word completed through the tile and the board
// places the next butterfly, so there is never more than one.
class StarCollectible : public CollectibleBehaviour {
  ENGYN_TYPE(StarCollectible, (CollectibleBehaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_dailyPuzzleGoalController", _dailyPuzzleGoalController);
  }

  BaseCollectibleModel::CollectibleType Type() const override {
    return BaseCollectibleModel::CollectibleType::BUTTERFLY;
  }
  // Shown, and faded in with its idle effect.
  void Enable() override;
  void OnCollecting() override;
  // The points of the words the tile completes (0 after a hint that completes none), then the
  // item off and the next butterfly placed.
  void OnAnimationEnd();
  // The daily board places the next butterfly; a board of another kind is a programming fault
  // (InvalidCastError).
  void SpawnNextStar();

  const Engyn::Ref<DailyPuzzleGoalController>& GoalController() const { return _dailyPuzzleGoalController; }

 private:
  ButterflyPointsContanier* Bar() const;

  Engyn::Ref<DailyPuzzleGoalController> _dailyPuzzleGoalController;
};
