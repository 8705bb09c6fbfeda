#include <gtest/gtest.h>

#include <vector>

#include "game/board-screens/ICollectible.hpp"
#include "game/board/BaseTilesModifier.hpp"
#include "game/board/ui/Tile.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace {

class Item : public Engyn::Behaviour, public ICollectible {
  ENGYN_TYPE(Item, (Engyn::Behaviour))
 public:
  void Disable() override {}
  Engyn::Ref<TileState> GetTile() const override { return {}; }
};

class NoModifier : public BaseTilesModifier {
 protected:
  void ModifyTilesImpl(const std::vector<Engyn::Ref<TileState>>&, int32_t, const LevelModel&) override {}
};

Engyn::Ref<Tile> MakeTile(bool withItem) {
  auto object = Engyn::Build("Tile").Add<Tile>().Spawn();
  Engyn::Ref<Tile> tile = object->GetComponent<Tile>();
  if (withItem) {
    auto item = Engyn::Build("Item").Add<Item>().Spawn();
    tile->SetCollectible(Engyn::Ref<ICollectible>(item->GetComponent<Item>().Get()));
  }
  return tile;
}

TEST(Tiles, AnItemCountsAsABonusUntilItIsDestroyed) {
  Engyn::HeadlessHost host;
  Engyn::Ref<Tile> tile = MakeTile(true);
  tile->SetBoardPosition({2, 5});
  EXPECT_EQ(tile->BoardPosition(), Engyn::Vector2Int(2, 5));
  ASSERT_TRUE(tile->HasBonus());

  Engyn::SceneObject& itemObject = dynamic_cast<Item*>(tile->Collectible().Get())->GetSceneObject();
  Engyn::Destroy(&itemObject);
  host.Step();
  EXPECT_FALSE(tile->HasBonus());
}

TEST(Tiles, ValidPlacesAreTheLiveTilesWithoutAnItem) {
  Engyn::HeadlessHost host;
  Engyn::Ref<Tile> destroyed = MakeTile(false);
  std::vector<Engyn::Ref<TileState>> tiles{MakeTile(false), MakeTile(true), Engyn::Ref<TileState>(),
                                           destroyed};
  Engyn::Destroy(&destroyed->GetSceneObject());
  host.Step();

  NoModifier modifier;
  std::vector<Engyn::Ref<TileState>> valid = modifier.GetValidTilesToPlaceCollectibles(tiles);
  ASSERT_EQ(valid.size(), 1u);
  EXPECT_EQ(valid[0], tiles[0]);
}

}  // namespace
