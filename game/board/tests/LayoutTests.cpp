/*
 * Generates boards on back boards of a given size and checks the result in two parts. The layout
 * tests compare tile size and position with numbers worked out by hand: anchored positions are
 * tile centres measured from the top left corner, with y growing more negative downwards and a gap
 * of 1 between tiles. The generation tests check which cells receive a tile, which items are
 * listed, and which of those are disabled on a replay or by a CollectibleRemover. Validators,
 * templates and the level provider's next level have to be in place before Generate, as they are
 * consulted while the board is built.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/board-screens/ui/CollectibleSpawner.hpp"
#include "game/board/IBoardGeneratorTileValidator.hpp"
#include "game/board/tests/TemplateFixtures.hpp"
#include "game/map/tests/ModeHandlerFakes.hpp"
#include "game/model/CollectibleRemover.hpp"

namespace {

using namespace BoardFixtures;

// Expected values are rounded to about three decimals, so exact equality would fail.
constexpr float kNear = 0.01f;

// The classic rules showing other row and column counts.
struct CountsMode : ClassicGameModeManager {
  CountsMode(BoardModel& board, int32_t rows, int32_t columns, bool modify = true)
      : ClassicGameModeManager(board), Rows(rows), Columns(columns), Modify(modify) {}
  // Ignores the board passed in, so the counts used for sizing can differ from the grid's real
  // ones.
  int32_t RowsToDisplayCount(const BoardModel&) const override { return Rows; }
  int32_t ColumnsToDisplayCount(const BoardModel&) const override { return Columns; }
  bool IsTilesModificationAllowed() const override { return Modify; }
  int32_t Rows, Columns;
  bool Modify;
};

TEST(BoardLayout, TheWorkedExample) {
  ShippedBoard f(1080.f, 600.f);
  int generated = 0;
  // Subscribed before Generate so that the event raised by that call is counted.
  f.board->Tiles.BoardGenerator().OnBoardGenerated().Add([&] { ++generated; });
  f.Generate(FullLevel(6, 3));
  const BoardGenerator& generator = f.board->Tiles.BoardGenerator();
  // Height decides here: six tiles and five gaps fill 600, so a side is (600 - 5) / 6 = 99.1667.
  // Adding the gap gives the line height of 100.1667.
  EXPECT_NEAR(generator.FinalSize().x, 99.1667f, kNear);
  EXPECT_NEAR(generator.FinalSize().y, 99.1667f, kNear);
  EXPECT_NEAR(generator.Bottom(), -550.417f, kNear);
  EXPECT_NEAR(generator.LineHeight(), 100.1667f, kNear);
  EXPECT_EQ(generated, 1);
  ASSERT_EQ(f.board->Model().TileList().size(), 18u);
  // The three columns take 3 * 99.1667 + 2 = 299.5 of the 1080 width, leaving 390.25 on each side;
  // half a tile further is 439.833, and each next centre is one line height on.
  const float columns[] = {439.833f, 540.f, 640.167f};
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(f.RectOf(0, c).AnchoredPosition().x, columns[c], kNear) << c;
  EXPECT_NEAR(f.RectOf(0, 0).AnchoredPosition().y, -49.583f, kNear);
  EXPECT_NEAR(f.RectOf(1, 0).AnchoredPosition().y, -149.75f, kNear);
  // Bottom is the centre of the last row, not its lower edge: -49.583 - 5 * 100.1667 = -550.417.
  EXPECT_NEAR(f.RectOf(5, 2).AnchoredPosition().y, generator.Bottom(), kNear);
  EXPECT_NEAR(f.RectOf(5, 2).SizeDelta().x, 99.1667f, kNear);
  EXPECT_EQ(f.TileAt(5, 2).BoardPosition(), Engyn::Vector2Int(5, 2));
  EXPECT_EQ(&f.RectOf(0, 0).Parent()->GetSceneObject(), f.backBoard.Get());
}

TEST(BoardLayout, SizesAndCentringTable) {
  // The side is the smallest of what fits the width, what fits the height and a quarter of the
  // shorter board side. For 1000 x 400 with two rows shown, the height would allow 199.5, but the
  // cap of 400 / 4 gives 100.
  struct Case {
    const char* what;
    float width, height;
    int32_t rows, columns, shownRows, shownColumns;
    float side, firstX, firstY;
  };
  const std::vector<Case> cases = {
      // The quarter cap: 250 a side, the rest split before and after, both ways.
      {"capped, centred both ways", 1000.f, 1000.f, 2, 2, 2, 2, 250.f, 374.5f, -374.5f},
      // Tiles and gaps fill the width; centred vertically.
      {"width limits", 400.f, 1000.f, 2, 4, 2, 4, 99.25f, 49.625f, -449.875f},
      // Computed for 2 rows; rows 2 and 3 lie below the board.
      {"fewer rows shown", 1000.f, 400.f, 4, 2, 2, 2, 100.f, 449.5f, -149.5f},
      {"no rows or columns shown count as one", 400.f, 400.f, 1, 1, 0, 0, 100.f, 200.f, -200.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShippedBoard f(c.width, c.height);
    f.Generate(FullLevel(c.rows, c.columns),
               std::make_shared<CountsMode>(f.board->Model(), c.shownRows, c.shownColumns));
    const Engyn::Vector2 size = f.board->Tiles.BoardGenerator().FinalSize();
    EXPECT_NEAR(size.x, c.side, kNear);
    EXPECT_TRUE(std::isfinite(f.board->Tiles.BoardGenerator().Bottom()));
    ASSERT_EQ(f.board->Model().TileList().size(), static_cast<size_t>(c.rows * c.columns))
        << "every cell gets its tile";
    EXPECT_NEAR(f.RectOf(0, 0).AnchoredPosition().x, c.firstX, kNear);
    EXPECT_NEAR(f.RectOf(0, 0).AnchoredPosition().y, c.firstY, kNear);
    const Engyn::Vector2 last = f.RectOf(c.rows - 1, c.columns - 1).AnchoredPosition();
    // The first branch needs the whole grid to be shown. The case showing zero rows fits neither
    // branch, as its single tile is centred and does not run past the edge.
    if (c.shownRows == c.rows && c.shownColumns == c.columns) {
      // Equal margins mean the first and last centres add up to the width, as in 374.5 + 625.5 =
      // 1000.
      EXPECT_NEAR(last.x + c.firstX, c.width, kNear) << "as much room after the tiles as before";
      EXPECT_NEAR(-last.y - c.firstY, c.height, kNear);
    } else if (c.shownRows > 0) {
      // With four rows and two shown, the last centre is at -149.5 - 3 * 101 = -452.5, so its
      // upper edge, -402.5, is already past -400.
      EXPECT_LT(last.y + size.y / 2.f, -c.height) << "beyond the back board's edge";
    }
  }
}

TEST(BoardLayout, ALevelWithoutCellsGivesNoTileAndNoNaN) {
  ShippedBoard f(400.f, 400.f);
  f.Generate(LevelFromBoard("[]"));
  EXPECT_TRUE(f.board->Model().TileList().empty());
  // With no rows or columns, dividing the space by the count would give infinity or NaN, which
  // would then spread into every position.
  EXPECT_TRUE(std::isfinite(f.board->Tiles.BoardGenerator().FinalSize().x));
  EXPECT_TRUE(std::isfinite(f.board->Tiles.BoardGenerator().Bottom()));
}

TEST(BoardGeneration, EmptyAndRefusedCellsLeaveEmptySlots) {
  ShippedBoard f(600.f, 600.f);
  struct Refuse : IBoardGeneratorTileValidator {
    bool CanDisplayTile(int32_t row, int32_t column) override { return !(row == 0 && column == 1); }
  } refuse;
  struct Accept : IBoardGeneratorTileValidator {
    bool CanDisplayTile(int32_t, int32_t) override {
      ++Asked;
      return true;
    }
    int Asked = 0;
  } accept;
  BoardGenerator& generator = f.board->Tiles.BoardGenerator();
  generator.RegisterTileValidator(&accept);
  generator.RegisterTileValidator(&refuse);
  // Registering it again moves it behind the refusing validator instead of adding a second entry.
  generator.RegisterTileValidator(&accept);
  // The last argument names the cells without a letter, here (1, 1).
  f.Generate(FullLevel(2, 2, {{1, 1}}));
  const auto& grid = f.board->Model().Board();
  ASSERT_EQ(grid.size(), 2u);
  ASSERT_EQ(grid[0].size(), 2u);
  EXPECT_TRUE(grid[0][0]);
  EXPECT_FALSE(grid[0][1]) << "refused";
  EXPECT_FALSE(grid[1][1]) << "no letter";
  EXPECT_EQ(f.board->Model().TileList().size(), 2u);
  // Asked for (0, 0) and (1, 0) only: (0, 1) is refused before its turn and (1, 1) has no letter
  // to ask about. Staying in front would give 3.
  EXPECT_EQ(accept.Asked, 2) << "registered once, at the end: asked after the refusing one";
  // The validators are registered by address and live in this test, so they are taken out again;
  // the next board also needs all four cells accepted.
  generator.UnRegisterTileValidator(&refuse);
  generator.UnRegisterTileValidator(&accept);

  // A second generation destroys the first grid's tiles.
  Engyn::Ref<TileState> first = grid[0][0];
  f.board->Reset();
  f.Generate(FullLevel(2, 2));
  // Lets a frame pass so that the destruction has taken effect before the Ref is checked.
  f.host.Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(f.board->Model().TileList().size(), 4u);
}

// Items made from templates of the spawner, one per kind.
struct WithItems : ShippedBoard {
  // Kept as a member because the model receives just the address of its definition.
  std::shared_ptr<GameModeScreen> bundle;
  // A plain pointer that owns nothing, kept so that a test can set the next level after the bundle
  // is built.
  ModeFakes::FakeLevelProvider* provider = nullptr;
  // Stays null unless the constructor is asked for a remover.
  std::shared_ptr<CollectibleRemover> remover;

  explicit WithItems(bool withRemover) : ShippedBoard(600.f, 600.f) {
    auto spawner =
        Engyn::Build("Spawner").Add<CollectibleSpawner>().Spawn()->GetComponent<CollectibleSpawner>();
    std::vector<Engyn::Ref<Engyn::SceneObject>> templates;
    for (Kind kind : {Kind::BOMB, Kind::BAG, Kind::RESOURCE, Kind::SQUIRREL})
      templates.push_back(Engyn::Build("Item")
                              .Add<Engyn::RectTransform>()
                              .Add<Item>([kind](Item& item) { item.KindValue = static_cast<int32_t>(kind); })
                              .Template());
    spawner->SetCollectibleTemplates(templates);
    config->CollectibleSpawner = spawner;
    ModeFakes::Parts parts;
    provider = dynamic_cast<ModeFakes::FakeLevelProvider*>(parts.levelProvider.get());
    // The test and the game mode share one remover, so what a test records in it is what
    // generation later consults.
    if (withRemover) parts.collectibleRemover = remover = std::make_shared<CollectibleRemover>();
    bundle = parts.Build();
    board->Model().SetGameModeDefinition(&bundle->Definition());
  }
};

// A fragment to be placed inside a level's JSON, with pos given as row, then column. On the 2 x 3
// board the items fall on list positions 0, 2, 3 and 5.
constexpr const char* kItems =
    R"("collectibles":[{"bomb":{"pos":[0,0],"tries":3}},{"bag":{"pos":[0,2],"reward":{"gold":5}}},)"
    R"({"resource":{"pos":[1,0],"type":"gold","amount":2}},{"squirrel":{"pos":[1,2]}}])";

TEST(BoardGeneration, ItemsAreListedPerTileAndReplaysDropThoseTakenBefore) {
  struct Case {
    const char* what;
    // A level below nextLevel is a replay; an equal one is the level ahead.
    int32_t level, nextLevel;
    bool modify;
    std::vector<Kind> disabled;
  };
  const std::vector<Case> cases = {
      {"the level ahead keeps every item", 7, 7, true, {}},
      {"a replay switches off bag, resource and squirrel",
       6,
       7,
       true,
       {Kind::BAG, Kind::RESOURCE, Kind::SQUIRREL}},
      {"no modification: no checks and no list", 6, 7, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without a remover, the rule for replays alone decides what is disabled.
    WithItems f(false);
    f.provider->next = c.nextLevel;
    f.Generate(LevelFromBoard(R"([["a","b","c"],["d","e","f"]])", c.level, kItems),
               std::make_shared<CountsMode>(f.board->Model(), 2, 3, c.modify));
    const auto& items = f.board->Model().Collectibles();
    if (!c.modify) {
      EXPECT_TRUE(items.empty());
      EXPECT_TRUE(f.TileAt(0, 0).HasCollectible()) << "the tiles still get their items";
      // The checks below walk the list, which is empty in this case.
      continue;
    }
    // The list has an entry for every tile, null where there is no item, which is what lets an
    // index stand for a cell.
    ASSERT_EQ(items.size(), f.board->Model().TileList().size());
    const std::vector<Kind> expected = {Kind::BOMB,     Kind::NONE, Kind::BAG,
                                        Kind::RESOURCE, Kind::NONE, Kind::SQUIRREL};
    std::vector<Kind> disabled;
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(items[i] ? items[i]->Type() : Kind::NONE, expected[i]) << i;
      if (items[i] && AsItem(items[i])->Disabled) disabled.push_back(items[i]->Type());
      if (items[i]) {
        // Row by row with three columns: index 5 gives row 5 / 3 = 1 and column 5 % 3 = 2, the
        // squirrel's cell.
        EXPECT_EQ(f.TileAt(static_cast<int32_t>(i) / 3, static_cast<int32_t>(i) % 3).Collectible(), items[i]);
      }
    }
    EXPECT_EQ(disabled, c.disabled);
  }
}

// Level 7 is the level ahead, where the replay rule disables nothing, and that rule spares bombs
// in any case. A disabled bomb can therefore only come from the remover.
TEST(BoardGeneration, TheRemoversAnswerWins) {
  WithItems f(true);
  f.provider->next = 7;
  Engyn::Ref<TileState> probe = MakeTiles({"a"})[0][0];
  // Asked before the collection is recorded, because this call is what makes the remover remember
  // level 7.
  EXPECT_FALSE(f.remover->ShouldRemoveCollectible(*probe, 7, 7)) << "remembers level 7";
  f.remover->OnCollectingCollectible(7, Engyn::Vector2Int(0, 0));
  f.Generate(LevelFromBoard(R"([["a","b","c"],["d","e","f"]])", 7, kItems));
  EXPECT_EQ(AsItem(f.TileAt(0, 0).Collectible())->Disabled, 1) << "a bomb taken before goes";
  // The bag's cell was not recorded as collected, so the remover's answer applies per position and
  // not to the whole level.
  EXPECT_EQ(AsItem(f.TileAt(0, 2).Collectible())->Disabled, 0);
}

}  // namespace
