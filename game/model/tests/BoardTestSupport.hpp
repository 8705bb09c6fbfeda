/*
 * Helpers for board tests: collectible items without game logic, a board that records its spawns,
 * and a small ready-made level with live tiles. FakeBoard replaces the spawning of collectibles,
 * so a model's type and tries end up in an Item that a test gets back through AsItem. CatCowLevel
 * and MakeTiles belong together, since the tiles are laid out from the level's own rows and
 * columns.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board/TileState.hpp"
#include "game/board/tests/BoardFixtures.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/ResourceCollectibleModel.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace BoardTest {

// An item on a tile with a kind and tries of its own.
class Item : public Engyn::Behaviour, public ICollectible {
  ENGYN_TYPE(Item, (Engyn::Behaviour))
 public:
  void Disable() override { Disabled = true; }
  // An item here knows no tile, so code under test that asks for one gets an empty reference.
  Engyn::Ref<TileState> GetTile() const override { return {}; }
  BaseCollectibleModel::CollectibleType Type() const override { return Kind; }
  int32_t RemainingTries() const override { return Tries; }
  void SetRemainingTries(int32_t tries) override { Tries = tries; }

  BaseCollectibleModel::CollectibleType Kind = BaseCollectibleModel::CollectibleType::BOMB;
  int32_t Tries = -1;
  bool Disabled = false;
};

// Kind and tries are set after the spawn, because the builder creates the component with its
// defaults.
inline Engyn::Ref<ICollectible> MakeItem(BaseCollectibleModel::CollectibleType kind, int32_t tries) {
  auto object = Engyn::Build("Item").Add<Item>().Spawn();
  Item* item = object->GetComponent<Item>().Get();
  item->Kind = kind;
  item->Tries = tries;
  return Engyn::Ref<ICollectible>(item);
}

// Null when the reference is empty or holds another kind of collectible; the pointer does not own
// the item.
inline Item* AsItem(const Engyn::Ref<ICollectible>& collectible) {
  return dynamic_cast<Item*>(collectible.Get());
}

// A board whose resource items are test items, recording every spawn.
class FakeBoard : public BoardFixtures::TestBoard {
 public:
  std::vector<Engyn::Vector2Int> Spawned;

 protected:
  Engyn::Ref<ICollectible> SpawnCollectible(const std::shared_ptr<BaseCollectibleModel>& model,
                                            const Engyn::Ref<TileState>& tile) override {
    // One entry per call in call order, so a second spawn on the same tile shows up as a repeated
    // position.
    Spawned.push_back(tile->BoardPosition());
    return MakeItem(model->Type, model->Tries);
  }
};

inline std::shared_ptr<FakeBoard> MakeBoard() {
  return std::make_shared<FakeBoard>();
}

inline Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Json(const std::string& text) {
  return Lanternfold::Attributes::JsonAttrParser().ParseString(text)->AsDic();
}

// "cat" along row 0 and "cow" down column 0 of a 3 × 3 board; `extra` adds top-level keys.
inline std::shared_ptr<LevelModel> CatCowLevel(
    int32_t level, const std::string& extra = "",
    const std::string& board = R"([["c","a","t"],["o","",""],["w","",""]])") {
  // `extra` is spliced in without a leading comma or braces: "\"x\":1" gives {"data":{...},"x":1}.
  auto data = Json(R"({"data":{"letters":["c","a","t","o","w"],"board":)" + board + "}" +
                   (extra.empty() ? "" : "," + extra) + "}");
  return std::make_shared<LevelModel>(*data, 0, level, nullptr, std::nullopt);
}

// Live tiles for every letter of the level, none for its empty cells.
inline SavedLevelModel::TileBoard MakeTiles(const LevelModel& level) {
  SavedLevelModel::TileBoard board;
  for (int32_t r = 0; r < level.Rows(); ++r) {
    auto& row = board.emplace_back();
    for (int32_t c = 0; c < level.Columns(); ++c) {
      if (level.IsBoardTileEmpty(r, c)) {
        // An empty cell still takes a place in the row, which keeps board[r][c] in step with the
        // level's coordinates.
        row.emplace_back();
        continue;
      }
      Engyn::Ref<TileState> tile = TileState::Make();
      // Make takes no position, so it is set here; FakeBoard reads it when it records a spawn.
      tile->SetBoardPosition({r, c});
      row.push_back(tile);
    }
  }
  return board;
}

}  // namespace BoardTest
