// The daily puzzle's board on the shipped tile template: the shipped puzzle of the fake clock's
// day, the player's daily progress, the butterfly (a test item of its kind in the spawner), the
// hints and points, the stars and the end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/board/tests/DailyFixtures.hpp"

namespace {

using namespace DailyTest;
using ResourceType = QPResourcesUtils::ResourceType;

// The words of today's puzzle: GRIMED along row 0, DIRE down the last column, GRID and RID,
// DIE, DIG, GRIM and DIM: eight words, so the thresholds are 3, 5 and 8.
TEST_F(DailyFixture, TheDailyInitTakesThePuzzleOfTheProviderAndSwitchesTheBar) {
  // The board gets a null level from this helper, so the level checked below can come just from
  // the DailyLevelProvider in the bundle. The helper also seeds the random draw (5 by default),
  // which fixes the butterfly's word for the run.
  StartDaily();
  EXPECT_EQ(daily->DailyPuzzle(), puzzle);
  EXPECT_EQ(daily->Model().Level(), puzzle->LevelModel()) << "the level argument is not used";
  EXPECT_EQ(daily->Model().Level()->Words().size(), 8u);
  EXPECT_TRUE(daily->Model().IsRepeatingLevel());
  EXPECT_EQ(daily->Model().CurrentGameType(), BoardModel::GameType::DAILY_PUZZLE);
  EXPECT_TRUE(std::dynamic_pointer_cast<DailyPuzzleGameModeManager>(daily->Model().GameModeManager()));
  TopBarView& view = *topBar->TopBarView();
  EXPECT_TRUE(view.ButterflyPointsContainer()->ActiveSelf());
  EXPECT_FALSE(view.GetResourceContainer(ResourceType::CURRENT_LEVEL_TRAVEL_POINTS)
                   ->Container->GetSceneObject()
                   .ActiveSelf());
  EXPECT_FALSE(view.BonusWordsButton->GetSceneObject().ActiveSelf());
  auto bar = view.ButterflyPointsContainer()->GetComponent<ButterflyPointsContanier>();
  ASSERT_TRUE(bar);
  // The last threshold equals the word count of 8, so finding the whole puzzle is worth the third
  // star.
  EXPECT_EQ(bar->Thresholds(), (std::vector<int32_t>{3, 5, 8}));
  // The marks along the bar by their share of the puzzle's words.
  std::vector<float> xs;
  for (const auto& mark : bar->StarMarks()) xs.push_back(mark->GetTransform().LocalPosition().x);
  const float width =
      dynamic_cast<Engyn::RectTransform&>(bar->StarMarks()[0]->GetTransform().Parent()->GetTransform())
          .GetRect()
          .width;
  // A mark sits at threshold / 8 of the track, measured from its middle. With a width of 320 the
  // marks stand at -40, 40 and 160. Eighths are exact in binary, which lets the floats be compared
  // for equality here.
  EXPECT_EQ(xs, (std::vector<float>{width * (3.f / 8 - 0.5f), width * (5.f / 8 - 0.5f), width * 0.5f}));
  EXPECT_EQ(bar->FillRatio(), 0.f);

  // The label: the month's key and the day in digits.
  const auto label = daily->GetLevelLabel("daily_level_label");
  EXPECT_EQ(label.Key(), "daily_level_label");
  ASSERT_EQ(label.Params().size(), 2u);
  EXPECT_EQ(label.Params()[0].Key(), "month_december");
  EXPECT_EQ(label.Params()[1].Key(), "29");

  // The board writes its fields into a dictionary the caller supplies, so an empty one is made
  // first.
  auto data = Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
  daily->FillGameTrackingInformation(*data);
  EXPECT_EQ(data->GetValue("current_level")->ToInt(), 0);
  EXPECT_EQ(data->GetValue("day_level")->ToString(), "20261229");
  // The whole call list is compared, so a second LevelStart would fail too. With no saved puzzle
  // the start flag is 1; a restored save gives 0, as the test of the restored puzzle checks.
  EXPECT_EQ(tracking->Calls,
            (std::vector<std::string>{"LevelStart first=1 started=1 city='' level=0/0 day=20261229"}));
  EXPECT_EQ(daily->GetAdsSource(), AdsSource::PushLevelEnd) << "its adverts count as a level's end";
}

TEST_F(DailyFixture, TheButterflyBarFollowsThePointsAndLightsTheMarksReached) {
  StartDaily();
  Frames(1);  // the bar starts and follows the wallet
  auto bar = topBar->TopBarView()->ButterflyPointsContainer()->GetComponent<ButterflyPointsContanier>();
  ASSERT_TRUE(bar);
  struct Case {
    int64_t points;
    float fill;
    int32_t lit;
  };
  // The fill is points / 8, capped at 1, and a threshold counts as reached when the points equal
  // it. So 3 points give 0.375 and one star, 6 give 0.75 and two, and 11 stay at a full bar with
  // three.
  for (const Case& c : {Case{0, 0.f, 0}, Case{2, 0.25f, 0}, Case{3, 0.375f, 1}, Case{6, 0.75f, 2},
                        Case{8, 1.f, 3}, Case{11, 1.f, 3}}) {
    // SetResource sets the total and does not add, so each case stands for the player's whole
    // balance. The points and the lit stars are read before a frame has run, the fill after its
    // animation.
    QPResourcesUtils::SetResource(*player, ResourceType::BUTTERFLY_POINTS, c.points);
    EXPECT_EQ(bar->Points(), c.points);
    EXPECT_EQ(bar->LitStars(), c.lit) << c.points << ": the stars light at once";
    Frames(40);  // the bar's half-second fill
    EXPECT_FLOAT_EQ(bar->FillRatio(), c.fill) << c.points;
    for (size_t i = 0; i < bar->StarMarks().size(); ++i)
      EXPECT_EQ(bar->StarMarks()[i]->IsStarActive(), static_cast<int32_t>(i) < c.lit)
          << "mark " << i << " at " << c.points;
  }
  // The filled end: the bar's right end when full, its left end when empty.
  using Height = ButterflyPointsContanier::RequestedHeight;
  // This must be read while the bar is still full from the last case (11 points), because the next
  // lines empty it and compare the two ends.
  const Engyn::Vector3 full = bar->GetProgressBarExtremity(Height::MIDDLE);
  QPResourcesUtils::SetResource(*player, ResourceType::BUTTERFLY_POINTS, 0);
  Frames(40);
  EXPECT_GT(full.x, bar->GetProgressBarExtremity(Height::MIDDLE).x);
  // A new puzzle's bar starts empty again.
  bar->Init(puzzle);
  EXPECT_EQ(bar->LitStars(), 0);
  EXPECT_EQ(bar->FillRatio(), 0.f);
}

TEST_F(DailyFixture, AnotherLevelProviderIsAProgrammingFaultNamingItsType) {
  // StartDaily would build the bundle with the daily provider, so this test assembles bundle and
  // board by hand.
  bundle = Bundle(std::make_unique<ModeFakes::FakeLevelProvider>(calls));
  daily = std::make_shared<TestDailyBoard>(puzzle, nullptr, screen.Get());
  try {
    // A valid level is passed, yet Init must still fail: the type of the provider decides, not the
    // level argument.
    daily->Init(config, puzzle->LevelModel(), *bundle);
    FAIL() << "no error";
  } catch (const Engyn::InvalidCastError& e) {
    // The expected type name is written with a dot between namespace and class, not with the C++
    // double colon.
    EXPECT_NE(std::string(e.what()).find("ModeFakes.FakeLevelProvider"), std::string::npos) << e.what();
  }
}

TEST_F(DailyFixture, TheButterflySitsOnTheSecondTileOfAnUntouchedWordWhichShowsItsFirstLetter) {
  // The seed drives the draw of the word, so the placement rule has to hold whichever word comes
  // up.
  for (int32_t seed : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(seed);
    // A new player for each seed drops the previous progress object, so every round begins without
    // a saved puzzle.
    MakePlayer();
    StartDaily(seed);
    const auto butterflies = Butterflies();
    ASSERT_EQ(butterflies.size(), 1u);
    ASSERT_TRUE(daily->StarredWord());
    // The tiles come in the order of the word's letters, so index 0 is the first letter and index
    // 1 the butterfly's place.
    const auto tiles = WordTiles(*daily->StarredWord());
    EXPECT_TRUE(tiles[0]->IsLetterRevealed()) << "a fresh board: its first letter shown";
    EXPECT_EQ(butterflies[0]->Cell(), tiles[1]) << daily->StarredWord()->Word;
    EXPECT_EQ(daily->GetStarTile(), butterflies[0]);
    int shown = 0;
    // Each shown cell adds 1 to the sum. A total of 1 together with the check of tiles[0] proves
    // that just the starred word's first letter is open.
    for (const auto& cell : daily->Model().TileList()) shown += cell->IsLetterRevealed();
    EXPECT_EQ(shown, 1) << "nothing else shown";
    EndDaily();
  }
}

TEST_F(DailyFixture, CaughtWhileItsWordIsUnfoundItMovesOnTheSameWordThenToAnother) {
  StartDaily();
  // The word is copied, since the board's starred word is replaced later in the test and the old
  // one is still needed for comparison.
  const WordData starred = *daily->StarredWord();
  const auto tiles = WordTiles(starred);
  // The count begins at the second tile, where a fresh board puts the butterfly. A three-letter
  // word goes through the loop once, from index 1 to 2; GRIMED goes through four times, from 1 to
  // 5. Both leave the butterfly on the last tile.
  size_t expectedIndex = 1;
  // Each catch (the tile's letter shown, by a hint or a crossing word) while the word is unfound.
  while (expectedIndex + 1 < tiles.size()) {
    Tile* tile = daily->GetStarTile();
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->Cell(), tiles[expectedIndex]);
    tile->Cell()->ShowLetter();
    EXPECT_FALSE(daily->GetStarTile()) << "the shown letter drops its item";
    // Showing the letter just removes the item. The next place is chosen by this call, which is
    // why the star tile is empty between the two.
    daily->PlaceStarCollectible();
    ++expectedIndex;
    ASSERT_TRUE(daily->StarredWord());
    EXPECT_EQ(daily->StarredWord()->Word, starred.Word) << "the same word";
  }
  ASSERT_TRUE(daily->GetStarTile());
  EXPECT_EQ(daily->GetStarTile()->Cell(), tiles.back());
  // Its last tile caught and the word found: another word, a started one.
  daily->Model().AddWordFound(starred.Word);
  // Recording a word as found and showing its letters are separate calls on the model. Both are
  // made here to leave the board as it is after the word has been played.
  daily->Model().RevealWordTiles(starred);
  EXPECT_TRUE(daily->IsStarredWordFound());
  daily->PlaceStarCollectible();
  ASSERT_TRUE(daily->StarredWord());
  EXPECT_NE(daily->StarredWord()->Word, starred.Word);
  const auto next = WordTiles(*daily->StarredWord());
  // Cells are compared by identity, not by letter, so the two words must really share a square of
  // the board.
  EXPECT_TRUE(std::any_of(next.begin(), next.end(), [&](const auto& t) {
    return std::find(tiles.begin(), tiles.end(), t) != tiles.end();
  })) << "a word crossing the found one: it shows a letter";
  EXPECT_EQ(Butterflies().size(), 1u);
}

TEST_F(DailyFixture, ARestoredPuzzleDrawsAWordAnewPreferringStartedOnes) {
  // A save of today's puzzle with GRIMED found: every word through its tiles is started.
  StartDaily();
  const WordData* grimed = puzzle->LevelModel()->GetWord("GRIMED");
  ASSERT_TRUE(grimed);
  // Only GRIMED's letters shown: the butterfly's first letter hidden again.
  WordTiles(*daily->StarredWord())[0]->SetRevealed(false);
  daily->Model().AddWordFound("GRIMED");
  // The found list, the shown letters and the save are updated one after the other, and the
  // progress object is read last, when it holds the finished save.
  daily->Model().RevealWordTiles(*grimed);
  daily->UpdateSavedLevelDataWithWord("GRIMED");
  daily->Save.UpdateSavedLevelData();
  // The save is held here by its own pointer because MakePlayer replaces the progress object. All
  // the rounds below restore from this same save.
  auto saved = progress->SavedDailyPuzzle();
  ASSERT_TRUE(saved && saved->SavedLevel);
  EndDaily();
  daily.reset();

  for (int32_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(seed);
    MakePlayer(saved);
    StartDaily(seed);
    EXPECT_EQ(daily->Model().WordsFound(), (std::vector<std::string>{"GRIMED"}));
    ASSERT_TRUE(daily->StarredWord());
    EXPECT_EQ(daily->StarredWord()->Word, "DIRE") << "the one word through GRIMED's tiles";
    ASSERT_TRUE(daily->GetStarTile());
    EXPECT_EQ(daily->GetStarTile()->BoardPosition(), Engyn::Vector2Int(1, 7)) << "its first hidden tile";
    // Searching backwards from position 0 tests for a prefix, so the city, level and day after it
    // are left open.
    EXPECT_EQ(tracking->Calls.back().rfind("LevelStart first=1 started=0", 0), 0u) << tracking->Calls.back();
    EndDaily();
  }
}

TEST_F(DailyFixture, TheHintPowerUpOpensTheButterflysTileAndWithoutOneIsNotSpent) {
  StartDaily();
  Tile* star = daily->GetStarTile();
  ASSERT_TRUE(star);
  // The cell is kept before the hint runs, since the star tile can no longer be asked for once its
  // item is gone.
  const Engyn::Ref<TileState> cell = star->Cell();
  EXPECT_TRUE(daily->HintPowerUp({}));
  Frames(5);
  EXPECT_TRUE(cell->IsLetterRevealed()) << "the butterfly's tile, never the base's choice";

  // Every word found: no butterfly, no hint.
  for (const auto& word : daily->Model().Level()->Words()) {
    daily->Model().AddWordFound(word.Word);
    daily->Model().RevealWordTiles(word);
  }
  // With no unfound word left there is nowhere to put the butterfly, and the hint answers false,
  // the sign that it was not used.
  daily->PlaceStarCollectible();
  EXPECT_FALSE(daily->GetStarTile());
  EXPECT_FALSE(daily->HintPowerUp({}));
}

TEST_F(DailyFixture, APowerUpScoresButterflyPointsPerWordItCompletes) {
  StartDaily();
  Tile& crossing = At(3, 0);  // the R of RID and GRID
  struct Case {
    const char* what;
    std::vector<std::string> words;
    bool item;
    int64_t points;
  };
  // The score is one point per completed word, less one when the opened tile holds an item: two
  // words give 2, or 1 through an item, and a single word through an item gives 0.
  const std::vector<Case> cases{{"two words, no item", {"rid", "grid"}, false, 2},
                                {"two words through an item", {"rid", "grid"}, true, 1},
                                {"one word through an item", {"rid"}, true, 0},
                                {"no word", {}, false, 0}};
  for (const auto& c : cases) {
    crossing.UpdateCollectible(c.item ? MakeItem(Kind::BOMB) : Engyn::Ref<ICollectible>());
    // The points add up from case to case, so each one compares the change and not the total.
    const int64_t before = Owned(ResourceType::BUTTERFLY_POINTS);
    daily->OnPowerupCompleteWords(c.words, crossing);
    EXPECT_EQ(Owned(ResourceType::BUTTERFLY_POINTS) - before, c.points) << c.what;
  }
  crossing.UpdateCollectible({});

  // Through the board's reveal: RID and GRID each miss only that R.
  for (Engyn::Vector2Int p : {Engyn::Vector2Int{3, 1}, {3, 2}, {2, 0}, {4, 0}, {5, 0}})
    At(p.x, p.y).Cell()->ShowLetter();
  // The R is hidden again because it may be the letter shown at the start: it is the first letter
  // of RID.
  crossing.Cell()->SetRevealed(false);
  // The R is also the second letter of GRID, a place the butterfly can take. An item there would
  // change the expected two points, so it is removed first.
  if (Tile* star = daily->GetStarTile()) star->UpdateCollectible({});
  const int64_t before = Owned(ResourceType::BUTTERFLY_POINTS);
  daily->Hints.RevealTileAndCheckWords(crossing);
  EXPECT_EQ(Owned(ResourceType::BUTTERFLY_POINTS) - before, 2);
  // A hint completing nothing scores nothing.
  const int64_t after = Owned(ResourceType::BUTTERFLY_POINTS);
  daily->Hints.RevealTileAndCheckWords(At(0, 2));
  EXPECT_EQ(Owned(ResourceType::BUTTERFLY_POINTS), after);
}

TEST_F(DailyFixture, TheStarsFollowTheThresholdsAndAFinishAddsOnlyWhatIsAboveTheRecord) {
  struct Case {
    const char* what;
    std::optional<FinishedDailyPuzzleModel> record;
    int64_t points;
    int32_t stars;
    int64_t starsAdded;
    int32_t recordAfter;
  };
  // The stars added are those above the record, and the record keeps the higher number. With 2 on
  // record, 8 points earn 3 stars, add 1 and raise the record to 3; 4 points earn 1, add none and
  // leave it at 2.
  const std::vector<Case> cases{
      {"a first completion, 2 points", std::nullopt, 2, 0, 0, 0},
      {"a first completion, 3 points", std::nullopt, 3, 1, 1, 1},
      {"a first completion, 7 points", std::nullopt, 7, 2, 2, 2},
      {"a first completion, 8 points", std::nullopt, 8, 3, 3, 3},
      {"a repeat of 2 stars finished with 3", FinishedDailyPuzzleModel("20261229", 2, false, true, true), 8,
       3, 1, 3},
      {"a repeat of 2 stars finished with 1", FinishedDailyPuzzleModel("20261229", 2, false, true, true), 4,
       1, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerDailyPuzzleModel::FinishedMap records;
    if (c.record) records["20261229"] = std::make_shared<FinishedDailyPuzzleModel>(*c.record);
    MakePlayer(nullptr, std::move(records));
    StartDaily();
    QPResourcesUtils::SetResource(*player, ResourceType::BUTTERFLY_POINTS, c.points);
    EXPECT_EQ(daily->CalculateAchievedRewardsForDailyPuzzle(), c.stars);
    // The balance is taken before the popup is configured, because that call both pays out the
    // stars and writes the record.
    const int64_t starsBefore = Owned(ResourceType::STAR);
    auto popup = Engyn::Build("DailyPopup")
                     .Add<Engyn::RectTransform>()
                     .Add<DailyPuzzleEndLevelPopupController>()
                     .Spawn(&canvas->GetTransform())
                     ->GetComponent<DailyPuzzleEndLevelPopupController>();
    daily->ConfigureEndLevelPopup(*popup);
    EXPECT_EQ(Owned(ResourceType::STAR) - starsBefore, c.starsAdded);
    const auto record = progress->GetFinishedDailyPuzzleModel("20261229");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->AchievedRewards, c.recordAfter);
    EXPECT_TRUE(record->Finished);
    // The popup shows the stars achieved in this run, not the stars paid: a repeat with 2 on
    // record shows 3 while 1 is added.
    EXPECT_EQ(popup->Stars(), c.stars);
    EXPECT_EQ(popup->DailyPuzzle(), puzzle);
    EXPECT_EQ(popup->BaseBoard(), daily.get());
    EXPECT_EQ(popup->Handlers(), bundle.get());
    // The end's tracking: first time only without a repeat's record.
    daily->TrackLevelEnd(BoardResult::Success, QuitReason::PLAYER_QUIT);
    // A record exists by now in each case, written when the popup was configured. The first-time
    // flag must therefore come from what the record says about repeating and not from its mere
    // presence.
    EXPECT_EQ(tracking->Calls.back(),
              "LevelEnd first=" + std::string(c.record ? "0" : "1") + " points=" + std::to_string(c.points) +
                  "/0 result=" + std::to_string(static_cast<int>(BoardResult::Success)) +
                  " day=20261229 quit=0")
        << "a first completion's record is not a repeat";
    // The popup points at the board, so it is destroyed before the board is closed.
    Engyn::Destroy(&popup->GetSceneObject());
    EndDaily();
  }
}

TEST_F(DailyFixture, TrackingReadsTheRecordsRepeatingFlag) {
  struct Case {
    const char* what;
    std::optional<FinishedDailyPuzzleModel> record;
    bool firstTime;
  };
  const std::vector<Case> cases{
      {"no record", std::nullopt, true},
      {"a first completion", FinishedDailyPuzzleModel("20261229", 2, true, false, true), true},
      {"a repeat", FinishedDailyPuzzleModel("20261229", 2, false, true, true), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerDailyPuzzleModel::FinishedMap records;
    if (c.record) records["20261229"] = std::make_shared<FinishedDailyPuzzleModel>(*c.record);
    MakePlayer(nullptr, std::move(records));
    StartDaily();
    EXPECT_EQ(tracking->Calls.front().rfind("LevelStart first=" + std::to_string(c.firstTime), 0), 0u)
        << tracking->Calls.front();
    daily->UpdateSavedLevelDataWithWord("rid");
    // The word is reported with first=1 in all three cases, even for the repeat whose level start
    // carries 0.
    EXPECT_EQ(tracking->Calls.back(), "WordFound rid first=1 level=0 day=20261229");
    ASSERT_TRUE(daily->SavedLevelData());
    EXPECT_EQ(daily->SavedLevelData()->WordsFound.back(), "rid") << "the daily save's level";
    EndDaily();
  }
}

TEST_F(DailyFixture, WordsOnTheDailyBoardPlayByItsRules) {
  StartDaily();
  // Bonus and offensive lists as the level manager gives them.
  AlphabetConstraints latin = AlphabetConstraints::Lang().at("en");
  auto set = [&](std::vector<std::string> words) {
    auto values = std::make_shared<WordInSetChecker::WordSet>();
    // The checker compares computed number values, so the list must be built with the same
    // alphabet that is handed to the checker below.
    for (const auto& w : words) values->insert(WordFreqExtensions::ComputeLongValue(w, latin));
    return values;
  };
  auto* manager = daily->Reveal.WordValidationManager().get();
  EXPECT_FALSE(manager->AreOffensiveWordsActive());
  EXPECT_TRUE(manager->AreBonusWordsActive());
  // The checker takes its collecting flag from the mode's own rules. The word is therefore
  // recognised as a bonus word but answered with BonusCanNotBeCollected.
  manager->RegisterWordChecker(std::make_shared<BonusWordChecker>(
      daily->Model(), manager->Rules().CollectBonusWords, set({"mire"}), latin));
  std::vector<Result> results;
  auto s =
      manager->OnWordValidated().Subscribe([&](Result r, bool, const std::string&) { results.push_back(r); });
  manager->Validate("mire", true);
  manager->Validate("dame", true);  // nobody's word
  manager->Validate("RID", true);
  EXPECT_EQ(results, (std::vector<Result>{Result::BonusCanNotBeCollected, Result::Invalid, Result::InBoard}));
  EXPECT_TRUE(daily->Model().BonusWordsList().empty());
  // The reveal of RID has to finish first, or the zero balances below would say nothing about
  // points paid at its end.
  SettleReveals();
  EXPECT_EQ(Owned(ResourceType::CURRENT_LEVEL_TRAVEL_POINTS), 0) << "no travel point";
  EXPECT_EQ(Owned(ResourceType::TRAVEL_POINTS), 0);
}

}  // namespace
