#pragma once
// The tests' butterfly, until the game ships its own: an item of the butterfly's kind added to
// the board screen's spawner. Caught, it waits for the test to score it as the game will (one
// butterfly point per word its tile completes) and to place the next one.
#include <memory>
#include <vector>

#include "game/board-screens/ICollectible.hpp"
#include "game/board-screens/ui/CollectibleSpawner.hpp"
#include "game/board/TileState.hpp"
#include "game/board/WordsFinder.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/DailyPuzzleBoardController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace Mossglyphs::Testing {

class TestButterfly : public Engyn::Behaviour, public ICollectible {
  ENGYN_TYPE(TestButterfly, (Engyn::Behaviour))
 public:
  BaseCollectibleModel::CollectibleType Type() const override {
    return BaseCollectibleModel::CollectibleType::BUTTERFLY;
  }
  void Disable() override { GetSceneObject().SetActive(false); }
  Engyn::Ref<TileState> GetTile() const override { return _tile.Lock(); }
  void SetTile(const Engyn::Ref<TileState>& tile) override { _tile = tile; }
  // The spawner gives a plain item no tile: the one it was last seen on is caught.
  void OnCollecting() override {
    if (Watched()) Caught().push_back(Watched());
    Disable();
  }
  // The tiles whose butterfly was caught and not scored yet.
  static std::vector<Engyn::Ref<TileState>>& Caught() {
    static std::vector<Engyn::Ref<TileState>> caught;
    return caught;
  }
  // The butterfly's tile as last seen.
  static Engyn::Ref<TileState>& Watched() {
    static Engyn::Ref<TileState> watched;
    return watched;
  }
  static void Watch(const DailyPuzzleBoardController& board) {
    Tile* tile = board.GetStarTile();
    Watched() = tile ? tile->Cell() : Engyn::Ref<TileState>();
  }

 private:
  Engyn::WeakRef<TileState> _tile;
};

// The butterfly's template in the screen's spawner (an amber square on its tile), and the
// butterfly placed.
inline void AddTestButterfly(BoardSceneController& screen, DailyPuzzleBoardController& board) {
  TestButterfly::Caught().clear();
  TestButterfly::Watched() = {};
  auto spawner = screen.BoardArea.CollectibleSpawner;
  if (!spawner) return;
  auto templates = spawner->CollectibleTemplates();
  templates.push_back(Engyn::Build("TestButterfly")
                          .Add<Engyn::RectTransform>()
                          .Add<Engyn::Image>([](Engyn::Image& i) {
                            i.SetColor(Engyn::Color(0.91f, 0.69f, 0.29f, 0.85f));
                            i.SetRaycastTarget(false);
                          })
                          .Add<TestButterfly>()
                          .Template());
  spawner->SetCollectibleTemplates(templates);
  board.PlaceStarCollectible();
  TestButterfly::Watch(board);
}

// Each caught butterfly scored (the words its tile completes), then the next one placed; the
// points given; nothing while a found word's reveal plays. Called every frame, it also follows
// the butterfly's tile.
inline int64_t ScoreCaughtButterflies(DailyPuzzleBoardController& board) {
  int64_t given = 0;
  // As the game's: scored once the tile's reveal has played.
  if (board.Reveal.WordFoundAnimPlaying()) return 0;
  auto caught = std::move(TestButterfly::Caught());
  TestButterfly::Caught().clear();
  for (const auto& cell : caught) {
    Tile* tile = cell ? board.Tiles.TileView(cell) : nullptr;
    if (!tile) continue;
    const auto n = static_cast<int64_t>(board.Model().WordsFinder().GetCompletedWordsForTile(*cell).size());
    if (n > 0)
      tile->GiveResource(QPResourcesUtils::ResourceType::BUTTERFLY_POINTS, n,
                         BaseCollectibleModel::CollectibleType::BUTTERFLY, false);
    given += n;
    board.PlaceStarCollectible();
  }
  TestButterfly::Watch(board);
  return given;
}

}  // namespace Mossglyphs::Testing
