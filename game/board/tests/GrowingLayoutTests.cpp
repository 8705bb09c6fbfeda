// The growing layout: its rows, the word check by step, the steps' messages, the board that grows
// by the next step's tiles 2.5 s after a step is done while the earlier tiles stay, the restored
// level and the fade by height.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/io/FileUtils.hpp"
#include "game/board-screens/ui/MessageSystemController.hpp"
#include "game/board/tests/RevealFixtures.hpp"
#include "game/model/GrowingLayoutMode.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/modes/growing/GrowingLayoutManager.hpp"
#include "game/modes/growing/ui/GrowingLayoutScrollAnimationManager.hpp"

namespace {

using namespace RevealFixtures;

// Gives every level the growing mode in its scrolling form, whatever the level model says.
class GrowingModes : public IGameModeFactory {
 public:
  std::shared_ptr<GameModeManager> CreateGameModeManager(const LevelModel&,
                                                         BaseBoardController& board) override {
    return GrowingLayoutScrollAnimationManager::MakeMode(board);
  }
};

std::shared_ptr<LevelModel> LevelFromText(const std::string& json) {
  auto data = Lanternfold::Attributes::JsonAttrParser().ParseString(json)->AsDic();
  return std::make_shared<LevelModel>(*data, 0, 1, nullptr, std::nullopt);
}

// Three steps over 8 x 5: "act" and "acts" (0), "sac" and "cat" (1), "tas" and "sat" (2); "acts"
// and "sac" share (3, 0), "cat" and "tas" share (5, 2).
std::shared_ptr<LevelModel> GrowingFixture() {
  return LevelFromText(
      Lanternfold::IO::FileUtils::ReadAllText(std::string(MG_TEST_DATA_DIR) + "/growing-level.json"));
}

// One word per step, four steps down a 7 x 3 grid.
std::shared_ptr<LevelModel> FourSteps() {
  // Step k's word lies on row 2k with an empty row between words, so no two steps share a tile and
  // each word completes a step by itself.
  return LevelFromText(
      R"({"data":{"letters":["a","c","t","s"],"board":[["a","c","t"],["","",""],["c","a","t"],
    ["","",""],["t","a","c"],["","",""],["s","a","t"]]},"custom_data":{"mode":"growing","data":[
    {"step":0,"words":["act"]},{"step":1,"words":["cat"]},{"step":2,"words":["tac"]},{"step":3,"words":["sat"]}]}})");
}

using Cell = std::pair<int32_t, int32_t>;

struct Growing : RevealFixture {
  Engyn::Ref<MessageSystemController> message;

  void SetUp() override {
    // The factory is in place before the world is built; the message follows, since it hangs under
    // the world's canvas, and reaches the config before Play passes that to the board.
    modeFactory = std::make_unique<GrowingModes>();
    SetUpWorld();
    message = Engyn::Instantiate(Engyn::Resources::Load<MessageSystemController>("Board/BoardMessage"),
                                 &canvas->GetTransform());
    message->GetSceneObject().SetActive(false);
    config->MessageSystemController = message;
  }
  void Play(const std::shared_ptr<LevelModel>& level) { board->Init(config, level, *bundle); }
  // The cast to a reference throws std::bad_cast when the board runs another mode, instead of
  // handing back null.
  GrowingLayoutManager& Mode() {
    return dynamic_cast<GrowingLayoutManager&>(*board->Model().GameModeManager());
  }
  // A cell is (row, column): BoardPosition's x indexes the grid's rows. The set folds duplicates,
  // so two tiles in one cell show up in ExpectSoundTileList and not here.
  std::set<Cell> Cells() const {
    std::set<Cell> cells;
    for (const auto& tile : board->Model().TileList())
      cells.insert({tile->BoardPosition().x, tile->BoardPosition().y});
    return cells;
  }
  // No destroyed tile, one tile per cell, and the grid holds the same tiles.
  void ExpectSoundTileList() {
    std::set<Cell> seen;
    for (const auto& tile : board->Model().TileList()) {
      // Stops this helper alone; the calling test goes on. Without it the lines below would
      // dereference a dead reference.
      ASSERT_TRUE(tile) << "a destroyed tile in the list";
      EXPECT_FALSE(board->Tiles.TileView(tile)->GetSceneObject().IsDestroyed());
      const Cell cell{tile->BoardPosition().x, tile->BoardPosition().y};
      EXPECT_TRUE(seen.insert(cell).second) << "two tiles at " << cell.first << "," << cell.second;
      // Compares the objects' addresses: an equal tile built a second time would not pass.
      EXPECT_EQ(
          board->Model().Board()[static_cast<size_t>(cell.first)][static_cast<size_t>(cell.second)].Get(),
          tile.Get());
    }
    EXPECT_EQ(board->Model().Collectibles().size(), board->Model().TileList().size())
        << "the item list stays parallel";
  }
  float Y(int32_t row, int32_t column) {
    return dynamic_cast<Engyn::RectTransform&>(
               TileAt(static_cast<size_t>(row), static_cast<size_t>(column)).GetTransform())
        .AnchoredPosition()
        .y;
  }
  bool MessageShown() const { return message->GetSceneObject().ActiveSelf(); }
  std::string MessageKey() const { return message->MessageLabel()->GetLocalizedTextKey()->Key(); }
  std::vector<std::string> MessageParameters() const {
    std::vector<std::string> out;
    for (const auto& p : message->MessageLabel()->GetLocalizedTextKey()->Params()) out.push_back(p.Key());
    return out;
  }
  // Returns after the reveals have settled; a failed wait ends this helper and is reported with
  // the word, but the test goes on.
  void Find(const std::string& word) {
    Validate(word);
    ASSERT_TRUE(SettleReveals()) << word;
  }
};

TEST_F(Growing, TheFirstStepsTilesOnRowsSizedByTheLargestStep) {
  Play(GrowingFixture());
  GrowingLayoutManager& mode = Mode();
  // Step 0 spans rows 0 to 3 ("acts" down), steps 1 and 2 three rows each.
  EXPECT_EQ(mode.MaxRows(), 5);
  EXPECT_EQ(mode.RowsToDisplayCount(board->Model()), 5);
  EXPECT_TRUE(mode.AcceptBonusWords());
  EXPECT_TRUE(mode.CollectBonusWords());
  EXPECT_EQ(mode.CurrentStep(), 0);
  EXPECT_EQ(mode.GetWordListForStep(1), (std::vector<std::string>{"sac", "cat"}));
  // "act" along row 0 and "acts" down column 0 share their a: 3 + 4 - 1 = 6 tiles.
  EXPECT_EQ(Cells(), (std::set<Cell>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}, {3, 0}}));
  ExpectSoundTileList();
  // The lowest tile of the step sits a line above the layout's bottom.
  const auto& layout = board->Tiles.BoardGenerator();
  EXPECT_NEAR(Y(3, 0), layout.Bottom() + layout.LineHeight(), 1e-3f);
}

TEST_F(Growing, AWordOfALaterStepIsInvalidAndOneOfTheCurrentStepGoesOn) {
  Play(GrowingFixture());
  validated.clear();
  Validate("cat");
  Validate("act");
  ASSERT_EQ(validated.size(), 2u);
  EXPECT_EQ(std::get<0>(validated[0]), Result::Invalid) << "step 1's word before its step";
  EXPECT_EQ(std::get<0>(validated[1]), Result::InBoard);
  EXPECT_TRUE(Mode().CanBePlayedAtOtherStep("sat"));
  EXPECT_FALSE(Mode().CanBePlayedAtOtherStep("acts"));
}

TEST_F(Growing, TheNextStepsTilesPopInAtTheBottomAndEverythingMovesUp) {
  Play(GrowingFixture());
  // Raw pointers serve for identity alone: they are compared after the growth and not followed.
  std::map<Cell, const TileState*> before;
  for (const auto& tile : board->Model().TileList())
    before[{tile->BoardPosition().x, tile->BoardPosition().y}] = tile.Get();
  const float actY = Y(0, 0);
  Find("act");
  Find("acts");
  // Taken after both words have settled; the wait is then checked to within two and a half frames,
  // about 0.042 s.
  const float done = Now();
  EXPECT_EQ(Mode().CurrentStep(), 1);
  EXPECT_TRUE(MessageShown());
  EXPECT_EQ(MessageKey(), "growing_layout_base_complete");
  EXPECT_EQ(message->MessageBackground()->GetColor(), MessageSystemController::kToastColor);
  // Before the new step's tiles exist its words are refused.
  validated.clear();
  // The step is already 1, yet its word fails: a word needs its tiles on the board besides the
  // right step.
  Validate("sac");
  ASSERT_EQ(validated.size(), 1u);
  EXPECT_EQ(std::get<0>(validated[0]), Result::Invalid);
  // Six tiles are step 0's, so a seventh marks the growth; 300 steps allow 5 s for the 2.5 s wait.
  ASSERT_TRUE(host.StepUntil([&] { return board->Model().TileList().size() > 6; }, 300, 1.0 / 60));
  EXPECT_NEAR(Now() - done, 2.5f, 2.5f / 60.f) << "the board of the new step waits 2.5 s";

  // Step 1's cells joined the board; (3, 0), shared with "acts", kept its tile.
  EXPECT_EQ(Cells(),
            (std::set<Cell>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {4, 2}, {5, 2}}));
  ExpectSoundTileList();
  for (const auto& [cell, tile] : before)
    EXPECT_EQ(board->Model().Board()[static_cast<size_t>(cell.first)][static_cast<size_t>(cell.second)].Get(),
              tile)
        << "the earlier tiles are the same objects";
  EXPECT_NEAR(Y(0, 0), actY, 1e-3f) << "and keep their place until the move";
  EXPECT_TRUE(TileAt(0, 0).IsLetterRevealed());
  // The new tiles line up with the old ones: a row apart is a line apart.
  const auto& layout = board->Tiles.BoardGenerator();
  EXPECT_NEAR(Y(3, 1), Y(3, 0), 1e-3f);
  EXPECT_NEAR(Y(5, 2), Y(3, 0) - 2 * layout.LineHeight(), 1e-3f);

  // Bottom to top: the lowest new tile pops first.
  Seconds(0.05);
  // After 0.05 s the pop-in has reached row 5 but not row 3, which still has its starting scale of
  // exactly 0.
  EXPECT_GT(TileAt(5, 2).GetTransform().LocalScale().x, 0.f);
  EXPECT_EQ(TileAt(3, 1).GetTransform().LocalScale().x, 0.f);

  // Then everything moves up by two lines, over 0.5 s, the new bottom tile a line over the bottom.
  const float moveStart = Now();
  // The first wait finds the start of the move, the second its end. Row 0 goes from four lines
  // over the bottom to six, because the lowest row is now 5 and not 3.
  ASSERT_TRUE(host.StepUntil([&] { return Y(0, 0) > actY + 1e-3f; }, 120, 1.0 / 60));
  ASSERT_TRUE(host.StepUntil([&] { return std::abs(Y(0, 0) - (actY + 2 * layout.LineHeight())) < 1e-3f; },
                             120, 1.0 / 60));
  EXPECT_LE(Now() - moveStart, 1.1f);
  EXPECT_NEAR(Y(5, 2), layout.Bottom() + layout.LineHeight(), 1e-3f);
  EXPECT_NEAR(Y(3, 0), Y(3, 1), 1e-3f);
  ExpectSoundTileList();

  Find("sac");
  Find("cat");
  ASSERT_TRUE(host.StepUntil([&] { return board->Model().TileList().size() > 10; }, 300, 1.0 / 60));
  Seconds(2);
  // Six letters, less the s that "tas" and "sat" share and the tile at (5, 2), add four: 10 + 4 =
  // 14.
  EXPECT_EQ(board->Model().TileList().size(), 14u) << "(5, 2) shared by \"cat\" and \"tas\" holds one tile";
  ExpectSoundTileList();
  Find("tas");
  Find("sat");
  EXPECT_EQ(board->LevelEnd.LevelResult(), BoardResult::Success);
}

TEST_F(Growing, EachCompletedStepShowsItsMessageAndTheLastStepEndsTheLevel) {
  Play(FourSteps());
  struct Case {
    const char* word;
    const char* key;
    std::vector<std::string> parameters;
  };
  // The parameter is the index of the step just completed, counted from 0: "cat" finishes step 1
  // and gives "1". Step 0 has its own key and no parameter, and step 3 has no row, as it ends the
  // level.
  const Case cases[] = {
      {"act", "growing_layout_base_complete", {}},
      {"cat", "growing_layout_step_complete", {"1"}},
      {"tac", "growing_layout_step_complete", {"2"}},
  };
  int newSteps = 0;
  // Declared after newSteps, which the callback captures by reference, so the counter outlives the
  // subscription.
  Engyn::Subscription counting = Mode().OnNewStep().Subscribe([&] { ++newSteps; });
  int expectedSteps = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    Find(c.word);
    EXPECT_EQ(newSteps, ++expectedSteps);
    EXPECT_EQ(MessageKey(), c.key);
    EXPECT_EQ(MessageParameters(), c.parameters);
    const float shown = Now();
    ASSERT_TRUE(host.StepUntil([&] { return !MessageShown(); }, 300, 1.0 / 60));
    // The pop-in, 1.5 s shown, the fade.
    EXPECT_NEAR(
        Now() - shown - MessageSystemController::kAppearDuration - MessageSystemController::kFadeDuration,
        1.5f, 0.3f);
    // The next word would be refused before its tiles exist, so the loop waits for the board and
    // then lets the pop-in and the move run out.
    ASSERT_TRUE(host.StepUntil([&] { return !Mode().MustGenerateBoard(); }, 300, 1.0 / 60));
    Seconds(1.5);
  }
  Find("sat");
  EXPECT_EQ(newSteps, expectedSteps) << "the last word raises no new step";
  EXPECT_EQ(board->LevelEnd.LevelResult(), BoardResult::Success);
}

TEST_F(Growing, ARestoredLevelOpensAtTheFirstStepWithWordsLeftShowingTheEarlierSteps) {
  auto level = GrowingFixture();
  auto saved = std::make_shared<SavedLevelModel>(level->Level(), level->LevelModelIndex(), level->Rows(),
                                                 level->Columns(), level->LevelHash(), 0, 0);
  saved->WordsFound = {"act", "acts"};
  // Both are set before Play, because the saved state is loaded from OnEntered while the level
  // opens.
  board->Saved = saved;
  board->OnEntered = [this] { board->Save.Load(); };
  Play(level);
  // Both words of step 0 are saved as found, so step 1 is the first with words left; its tiles are
  // there without the 2.5 s wait.
  EXPECT_EQ(Mode().CurrentStep(), 1);
  EXPECT_EQ(Cells(),
            (std::set<Cell>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {4, 2}, {5, 2}}));
  EXPECT_EQ(board->Model().WordsFound(), (std::vector<std::string>{"act", "acts"})) << "each once";
  // (1, 0) is the c of the saved "acts"; (4, 2) is the a of "cat", still to be found.
  EXPECT_TRUE(TileAt(1, 0).IsLetterRevealed());
  EXPECT_FALSE(TileAt(4, 2).IsLetterRevealed());
  ExpectSoundTileList();
  // The lowest tile shown is step 1's, a line over the bottom.
  const auto& layout = board->Tiles.BoardGenerator();
  EXPECT_NEAR(Y(5, 2), layout.Bottom() + layout.LineHeight(), 1e-3f);
}

TEST_F(Growing, TilesFadeByTheirHeightOverTheBottomAndHideAtZero) {
  Play(GrowingFixture());
  const auto& layout = board->Tiles.BoardGenerator();
  const float line = layout.LineHeight();
  const float floor = layout.Bottom() - line;
  struct Case {
    float y;
    bool shown;
    float alpha;
  };
  const Case cases[] = {{floor + 0.5f * line, true, 0.25f},
                        {floor + line, true, 0.5f},
                        {floor + 3.f * line, true, 1.f},
                        {floor, false, 0.f},
                        {floor - line, false, 0.f}};
  Tile& tile = TileAt(0, 1);
  auto& rect = dynamic_cast<Engyn::RectTransform&>(tile.GetTransform());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y - floor);
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, c.y});
    // One frame lets the mode apply the fade to the tile moved by hand; the same tile goes through
    // all cases, so their order runs from shown to hidden.
    Frames(1);
    EXPECT_EQ(tile.GetSceneObject().ActiveSelf(), c.shown);
    if (c.shown) {
      EXPECT_NEAR(tile.FadeGroup()->Alpha(), c.alpha, 1e-4f);
    }
  }
}

}  // namespace
