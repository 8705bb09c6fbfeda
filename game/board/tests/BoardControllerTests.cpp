#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/ResourceCollectibleModel.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace {

using Kind = BaseCollectibleModel::CollectibleType;
using Info = SavedLevelModel::SavedTileInfo;

class Item : public Engyn::Behaviour, public ICollectible {
  ENGYN_TYPE(Item, (Engyn::Behaviour))
 public:
  void Disable() override {}
  Engyn::Ref<TileState> GetTile() const override { return {}; }
  Kind Type() const override { return KindOf; }
  int32_t RemainingTries() const override { return Tries; }
  void SetRemainingTries(int32_t tries) override { Tries = tries; }
  Kind KindOf = Kind::BOMB;
  int32_t Tries = -1;
};

Engyn::Ref<ICollectible> MakeItem(Kind kind, int32_t tries) {
  auto object = Engyn::Build("Item").Add<Item>().Spawn();
  Item* item = object->GetComponent<Item>().Get();
  item->KindOf = kind;
  item->Tries = tries;
  return Engyn::Ref<ICollectible>(item);
}

class Board : public BaseBoardController {
  ENGYN_TYPE(Board, (BaseBoardController))
 protected:
  Engyn::Ref<ICollectible> SpawnCollectible(const std::shared_ptr<BaseCollectibleModel>& model,
                                            const Engyn::Ref<TileState>&) override {
    return MakeItem(model->Type, model->Tries);
  }
};

// "ab" along row 0 and "ac" down column 0: (0,0) a, (0,1) b, (1,0) c.
struct Fixture {
  Engyn::HeadlessHost host;
  std::shared_ptr<LevelModel> level = std::make_shared<LevelModel>(
      *Lanternfold::Attributes::JsonAttrParser()
           .ParseString(R"({"data":{"letters":["a","b","c"],"board":[["a","b"],["c",""]]}})")
           ->AsDic(),
      0, 1, nullptr, std::nullopt);
  SavedLevelModel::TileBoard tiles;
  Board* board = nullptr;
  Fixture() {
    for (int r = 0; r < 2; ++r) {
      auto& row = tiles.emplace_back();
      for (int c = 0; c < 2; ++c) {
        if (r == 1 && c == 1) {
          row.emplace_back();
          continue;
        }
        auto object = Engyn::Build("Tile").Add<Tile>().Spawn();
        Engyn::Ref<Tile> tile = object->GetComponent<Tile>();
        tile->SetBoardPosition({r, c});
        row.push_back(tile);
      }
    }
    board = Engyn::Build("Board").Add<Board>().Spawn()->GetComponent<Board>().Get();
  }
};

TEST(TileState, SavedEntriesTable) {
  Fixture f;
  Engyn::Ref<TileState> tile = f.tiles[0][0];
  Info info;
  tile->UpdateTileState(info);
  EXPECT_EQ(info, (Info{true, false, 0, -1}));
  tile->MarkForReveal();
  tile->UpdateTileState(info);
  EXPECT_FALSE(info.Hidden) << "marked for reveal counts as shown";
  Engyn::Ref<ICollectible> item = MakeItem(Kind::SQUIRREL, 4);
  f.tiles[0][1]->SetCollectible(item);
  f.tiles[0][1]->ShowLetter();
  f.tiles[0][1]->UpdateTileState(info);
  EXPECT_EQ(info, (Info{false, true, static_cast<int32_t>(Kind::SQUIRREL), 4}));

  Engyn::Ref<TileState> fresh = f.tiles[1][0];
  fresh->LoadTileState(nullptr);
  EXPECT_FALSE(fresh->IsRevealed());
  Info hidden{true, false, 0, -1};
  fresh->LoadTileState(&hidden);
  EXPECT_FALSE(fresh->IsRevealed());
  Info shown{false, true, 0, 9};
  fresh->SetCollectible(MakeItem(Kind::BOMB, 1));
  fresh->LoadTileState(&shown);
  EXPECT_TRUE(fresh->IsRevealed());
  EXPECT_EQ(fresh->Collectible()->RemainingTries(), 9);
  fresh->ShowWord();
  EXPECT_TRUE(fresh->IsShownAsFoundWord());
}

TEST(BoardItems, MovingSpawningAndRemoving) {
  Fixture f;
  Engyn::Ref<ICollectible> squirrel = MakeItem(Kind::SQUIRREL, 0);
  Engyn::Ref<ICollectible> bomb = MakeItem(Kind::BOMB, 2);
  f.tiles[0][0]->SetCollectible(squirrel);
  f.tiles[1][0]->SetCollectible(bomb);
  f.board->SetBoard(f.tiles, f.level);
  ASSERT_EQ(f.board->Collectibles().size(), 2u);
  auto squirrels = f.board->CreateCollectibleList();
  ASSERT_EQ(squirrels.size(), 1u);
  EXPECT_EQ(squirrels[0].Position, Engyn::Vector2Int(0, 0));

  // A free destination: the items swap.
  EXPECT_EQ(f.board->ChangeCollectiblePosition(squirrel, {0, 0}, {0, 1}), f.tiles[0][1]);
  EXPECT_EQ(f.tiles[0][1]->Collectible(), squirrel);
  EXPECT_FALSE(f.tiles[0][0]->HasBonus());
  EXPECT_EQ(f.board->CreateCollectibleList()[0].Position, Engyn::Vector2Int(0, 1));

  // An occupied destination: the only free tile on a word not found yet is used instead.
  EXPECT_EQ(f.board->ChangeCollectiblePosition(squirrel, {0, 1}, {1, 0}), f.tiles[0][0]);
  EXPECT_EQ(f.tiles[0][0]->Collectible(), squirrel);
  EXPECT_EQ(f.tiles[1][0]->Collectible(), bomb);
  EXPECT_EQ(f.board->ChangeCollectiblePosition(squirrel, {0, 0}, {1, 1}), Engyn::Ref<TileState>())
      << "no tile there";

  f.board->SpawnResourcesOnTiles(
      {0, 1}, std::make_shared<ResourceCollectibleModel>(QPResourcesUtils::ResourceType::GOLD, 3,
                                                         Engyn::Vector2Int(0, 1)));
  ASSERT_TRUE(f.tiles[0][1]->HasBonus());
  EXPECT_EQ(f.tiles[0][1]->Collectible()->Type(), Kind::RESOURCE);
  EXPECT_EQ(f.board->Collectibles().size(), 3u);

  f.board->RemoveCollectible(f.tiles[0][0]);
  EXPECT_FALSE(f.tiles[0][0]->HasBonus());
  EXPECT_TRUE(f.board->CreateCollectibleList().empty());
  EXPECT_EQ(f.board->Collectibles().size(), 2u);
}

}  // namespace
