// The daily puzzle's butterfly from the shipped template on today's daily board: its catch, its
// flight to the bar, its points behind the tile's reveal, the next one placed, and its looks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/board-screens/tests/CollectibleTestSupport.hpp"
#include "game/board-screens/ui/StarCollectible.hpp"
#include "game/board/tests/DailyFixtures.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/modes/daily/ui/DailyPuzzleGoalController.hpp"
#include "game/modes/daily/ui/TravelingDailyPuzzleGoal.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/assets/Resources.hpp"

namespace {

using namespace DailyTest;
using ResourceType = QPResourcesUtils::ResourceType;

// These tests put a butterfly from the shipped template on a board and follow it from the tile's
// reveal, through its flight to the points bar, to the points and the next butterfly.
// MoveButterflyTo picks the tile, a word or a hint reveals it, and StepUntil runs frames until the
// next stage is seen. The tests rely on the order of those stages: the points wait for both the
// flight and the tile's own animations. The last two tests work away from the daily board, on a
// lone butterfly and on a plain board.
struct ButterflyFixture : DailyFixture {
  void SetUp() override {
    // The base set-up comes first, as config is used right after it to hand over the shipped
    // templates.
    DailyFixture::SetUp();
    config->CollectibleSpawner->SetCollectibleTemplates(CollectibleTest::ItemsFixture::ShippedTemplates());
  }
  // Gives an empty reference for a tile without a collectible, and also when the object on it has
  // no StarCollectible.
  Engyn::Ref<StarCollectible> StarOn(Tile& tile) const {
    return tile.Collectible() ? tile.Collectible()->CollectibleObject()->GetComponent<StarCollectible>()
                              : Engyn::Ref<StarCollectible>();
  }
  // The butterfly moved onto the tile (the one placed dropped).
  Engyn::Ref<StarCollectible> MoveButterflyTo(Tile& tile) {
    // The old butterfly goes first, so the board holds only one; there may be none to remove.
    if (Tile* star = daily->GetStarTile()) star->RemoveCollectible();
    tile.SpawnCollectible(std::make_shared<BaseCollectibleModel>(Kind::BUTTERFLY, -1, tile.BoardPosition()));
    return StarOn(tile);
  }
  ButterflyPointsContanier& Bar() const {
    return *topBar->TopBarView()->ButterflyPointsContainer()->GetComponent<ButterflyPointsContanier>();
  }
  // The effect is a copy of the named template.
  static bool Made(const Engyn::Ref<Engyn::ParticleSystem>& fx, const std::string& name) {
    // Compares only the start of the name, so a suffix on the copy's name does not matter.
    return fx && fx->GetSceneObject().Name().rfind(name, 0) == 0;
  }
  bool StepUntil(const std::function<bool()>& done, double seconds = 5) {
    // Turns the limit into frames of 1/60 s, so the default 5 seconds are 300 frames.
    return host.StepUntil(done, static_cast<int>(seconds * 60), 1.0 / 60);
  }
};

// GRID through the R it shares with RID, whose other letters show: the tile completes both words.
TEST_F(ButterflyFixture, ATileCompletingTwoWordsGivesTwoPointsOnceItsFlightAndTheTilesRevealHaveEnded) {
  StartDaily();
  Frames(1);
  Tile& crossing = At(3, 0);
  for (Engyn::Vector2Int p : {Engyn::Vector2Int{3, 1}, {3, 2}}) At(p.x, p.y).Cell()->ShowLetter();
  crossing.Cell()->SetRevealed(false);  // had the butterfly's word shown it
  Engyn::Ref<StarCollectible> star = MoveButterflyTo(crossing);
  ASSERT_TRUE(star) << "the shipped template of the butterfly's kind";
  Engyn::Ref<DailyPuzzleGoalController> goal = star->GoalController();
  ASSERT_TRUE(goal);
  // Read before the word is played, because the bar's filled end moves once points arrive and the
  // flight keeps its first target.
  const Engyn::Vector3 destination =
      Bar().GetProgressBarExtremity(ButterflyPointsContanier::RequestedHeight::MIDDLE);

  daily->Reveal.WordValidationManager()->Validate("GRID", true);
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(goal->Flying()); }))
      << "caught as its letter lands: revealed " << crossing.IsLetterRevealed() << ", points "
      << Owned(ResourceType::BUTTERFLY_POINTS);
  EXPECT_TRUE(crossing.IsLetterRevealed());
  EXPECT_FALSE(daily->GetStarTile()) << "no second butterfly while one flies";
  EXPECT_TRUE(Made(goal->CurrentFX(), "ButterflyPopFx"));
  // The tile still busy when it lands: a long animation queued on it now.
  auto busy = Engyn::tween::MakeSequence();
  // Three seconds outlast the flight, so the tile is still animating when the butterfly lands and
  // the points have something to wait for.
  busy->AppendInterval(3.f);
  crossing.LaunchSequence(busy);
  // The flying object is gone once it has landed, so its position is noted every frame and the
  // last one stands for the landing place.
  Engyn::Vector3 last = goal->Flying()->GetTransform().Position();
  ASSERT_TRUE(StepUntil([&] {
    if (goal->Flying()) last = goal->Flying()->GetTransform().Position();
    return !goal->Flying();
  }));
  EXPECT_NEAR(last.x, destination.x, 1.f) << "to the bar's filled end as it was at the start";
  EXPECT_NEAR(last.y, destination.y, 1.f);
  EXPECT_EQ(Owned(ResourceType::BUTTERFLY_POINTS), 0) << "not before the tile's animations";
  EXPECT_FALSE(daily->GetStarTile());
  ASSERT_TRUE(StepUntil([&] { return Owned(ResourceType::BUTTERFLY_POINTS) > 0; }));
  // One point for each completed word, GRID and RID.
  EXPECT_EQ(Owned(ResourceType::BUTTERFLY_POINTS), 2);
  EXPECT_FALSE(star->GetSceneObject().ActiveSelf()) << "the caught butterfly is off";
  EXPECT_EQ(Butterflies().size(), 1u) << "the next one, and only one";
  EXPECT_NE(daily->GetStarTile(), &crossing);
  Frames(1);
  EXPECT_EQ(Bar().Points(), 2) << "the bar follows";
}

TEST_F(ButterflyFixture, AHintCompletingNothingGivesNoPointAndStillPlacesTheNext) {
  StartDaily();
  Frames(1);
  Tile* first = daily->GetStarTile();
  ASSERT_TRUE(first);
  // Copied, as the starred word may change when the next butterfly is placed.
  const WordData word = *daily->StarredWord();
  const auto tiles = WordTiles(word);
  // The last check reads the word's third tile, so the word needs at least three.
  ASSERT_GT(tiles.size(), 2u);
  ASSERT_TRUE(daily->HintPowerUp({}));
  ASSERT_TRUE(StepUntil([&] { return daily->GetStarTile() && daily->GetStarTile() != first; }));
  EXPECT_TRUE(first->IsLetterRevealed());
  EXPECT_EQ(Owned(ResourceType::BUTTERFLY_POINTS), 0);
  EXPECT_EQ(Butterflies().size(), 1u);
  EXPECT_EQ(daily->GetStarTile()->Cell(), tiles[2]) << "its word still unfound: the next hidden tile of it";
}

TEST_F(ButterflyFixture, TheGoalsFadesCallBackAtOnceAndItsEffectsFollowTheVisibility) {
  auto prefab = Engyn::Resources::Load<StarCollectible>("Board/Items/StarCollectible");
  ASSERT_TRUE(prefab);
  // Placed straight on the canvas, so the goal's fades run without any tile or board behind them.
  Engyn::Ref<StarCollectible> star = Engyn::Instantiate(prefab, &canvas->GetTransform(), false);
  Engyn::Ref<DailyPuzzleGoalController> goal = star->GoalController();
  ASSERT_TRUE(goal && goal->VisualsCanvasGroup());
  Frames(1);
  int called = 0;
  goal->DoAppearAnimation([&] { ++called; });
  EXPECT_EQ(called, 1) << "at once, before the fade has run";
  // No frame has run yet, so the group is still fully transparent although the callback has been
  // called.
  EXPECT_FLOAT_EQ(goal->VisualsCanvasGroup()->Alpha(), 0.f);
  ASSERT_TRUE(goal->CurrentFX());
  EXPECT_TRUE(Made(goal->CurrentFX(), "ButterflyIdleFx"));
  Seconds(0.3);
  EXPECT_FLOAT_EQ(goal->VisualsCanvasGroup()->Alpha(), 1.f);
  EXPECT_TRUE(goal->CurrentFX()) << "the idle effect has no end";

  goal->Hide();
  // Hiding switches the effect's object off and keeps it, so Show can bring the same one back.
  EXPECT_FALSE(goal->CurrentFX()->GetSceneObject().ActiveSelf());
  goal->Show();
  EXPECT_TRUE(goal->CurrentFX()->GetSceneObject().ActiveSelf());

  goal->DoDisappearAnimation([&] { ++called; });
  // The counter runs on from the appearing, so 2 means one call for each fade.
  EXPECT_EQ(called, 2);
  EXPECT_FLOAT_EQ(goal->VisualsCanvasGroup()->Alpha(), 1.f);
  // A reference of its own lets the test see the effect destroyed, whatever the goal then holds.
  Engyn::Ref<Engyn::ParticleSystem> pop = goal->CurrentFX();
  ASSERT_TRUE(pop);
  EXPECT_TRUE(Made(pop, "ButterflyPopFx"));
  Seconds(0.3);
  EXPECT_FLOAT_EQ(goal->VisualsCanvasGroup()->Alpha(), 0.f);
  Seconds(1.0);
  EXPECT_FALSE(pop) << "the pop lasts a second";
  // Stopping is allowed after the pop has already ended by itself.
  goal->StopFx();
  EXPECT_FALSE(goal->CurrentFX());
}

TEST_F(ButterflyFixture, OnAnotherBoardPlacingTheNextIsAProgrammingFault) {
  // This starts a plain board instead of the daily one, so the cast made when placing the next
  // butterfly fails and throws.
  Start({"cat", "a..", "t.."});
  Tile& tile = TileAt(0, 0);
  tile.SpawnCollectible(std::make_shared<BaseCollectibleModel>(Kind::BUTTERFLY, -1, tile.BoardPosition()));
  Engyn::Ref<StarCollectible> star = StarOn(tile);
  ASSERT_TRUE(star);
  EXPECT_THROW(star->SpawnNextStar(), Engyn::InvalidCastError);
}

}  // namespace
