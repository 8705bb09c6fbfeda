/*
 * Carries a caught butterfly through a chain of callbacks: OnCollecting starts the goal
 * controller's flight, the flight's completion queues a step on the tile's launch sequence, and
 * that step runs OnAnimationEnd. The tile is looked up again at each stage; if it is gone, the
 * item is still disabled but no points are given and no successor is placed. The callbacks hold
 * the component weakly, so once it is destroyed the rest of the chain does nothing.
 */
#include "game/board-screens/ui/StarCollectible.hpp"

#include <string>
#include <typeinfo>

#include "game/board/BoardModel.hpp"
#include "game/board/WordsFinder.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/IBoardTopBar.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/modes/daily/ui/DailyPuzzleBoardController.hpp"
#include "game/shell/ui/ButterflyPointsContanier.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void StarCollectible::Enable() {
  CollectibleBehaviour::Enable();
  if (_dailyPuzzleGoalController) _dailyPuzzleGoalController->DoAppearAnimation({});
}

// Asks the tile for the top bar first and the board second. Null when neither has one, or when the
// bar has no butterfly container or the container lacks the component.
ButterflyPointsContanier* StarCollectible::Bar() const {
  Engyn::Ref<IBoardTopBar> view;
  if (Tile* tile = DrawnTile()) view = tile->TopBarView();
  if (!view && _baseBoardController) view = _baseBoardController->Layout.TopBarView();
  const Engyn::Ref<Engyn::SceneObject> container = view ? view->ButterflyPointsContainer() : nullptr;
  return container ? container->GetComponent<ButterflyPointsContanier>().Get() : nullptr;
}

void StarCollectible::OnCollecting() {
  Engyn::WeakRef<StarCollectible> self(Engyn::Ref<StarCollectible>(this));
  // Behind the tile's own reveal: the points come once it has played.
  auto landed = [self] {
    Engyn::Ref<StarCollectible> star = self.Lock();
    if (!star) return;
    Tile* tile = star->DrawnTile();
    if (!tile) {
      star->OnAnimationEnd();
      return;
    }
    tile->LaunchSequence(Engyn::tween::MakeSequence(), [self] {
      if (Engyn::Ref<StarCollectible> caught = self.Lock()) caught->OnAnimationEnd();
    });
  };
  if (!_dailyPuzzleGoalController) {
    landed();
    return;
  }
  // Set before StartTravel, so the callback is in place however soon the flight ends.
  _dailyPuzzleGoalController->OnComplete = landed;
  // Read now: the bar's end as it is when the flight starts.
  ButterflyPointsContanier* bar = Bar();
  const Engyn::Vector3 destination =
      bar ? bar->GetProgressBarExtremity(ButterflyPointsContanier::RequestedHeight::MIDDLE)
          : GetTransform().Position();
  _dailyPuzzleGoalController->StartTravel(destination);
}

void StarCollectible::OnAnimationEnd() {
  if (Tile* tile = DrawnTile()) {
    // Counted at the landing, not at the catch, so the words are those complete on the board by
    // then.
    const ::BaseBoardController* board = tile->BoardController();
    const int64_t words =
        board ? static_cast<int64_t>(
                    board->Model().WordsFinder().GetCompletedWordsForTile(tile->State()).size())
              : 0;
    tile->GiveResource(QPResourcesUtils::ResourceType::BUTTERFLY_POINTS, words, Type(), false);
  }
  Disable();
  SpawnNextStar();
}

void StarCollectible::SpawnNextStar() {
  Tile* tile = DrawnTile();
  ::BaseBoardController* board = tile ? tile->BoardController() : nullptr;
  // No tile or no board ends the chain quietly; only a board of the wrong kind throws.
  if (!board) return;
  auto* daily = dynamic_cast<DailyPuzzleBoardController*>(board);
  if (!daily)
    throw Engyn::InvalidCastError("StarCollectible: the board " +
                                  Engyn::DottedTypeName(Engyn::Demangle(typeid(*board).name())) +
                                  " is not a DailyPuzzleBoardController");
  daily->PlaceStarCollectible();
}
