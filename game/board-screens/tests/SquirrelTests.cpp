// The squirrel on the board in play: which words make it jump and when, its move, and its catch:
// the coins it leaves, their jumps out of its tile, its leaving, and the replay without it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/board-screens/tests/HazardItemsTestSupport.hpp"
#include "game/board-screens/ui/ResourceCollectible.hpp"
#include "game/board-screens/ui/SquirrelCollectible.hpp"
#include "game/board/ui/Tile.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/core/Random.hpp"

namespace {

using namespace CollectibleTest;
using Engyn::Ref;

// Fixture that keeps a reference to the squirrel under test. Where() and Skeleton() read through
// it, so a level must have been played and the reference set before either is called.
struct Squirrels : HazardsFixture {
  Ref<SquirrelCollectible> squirrel;

  Squirrels() {
    SetUpHazards();
    SetBonusWords({"arts"});
    // Fixed seed, set again for each test as its fixture is built, so random picks repeat from run
    // to run.
    Engyn::Random::InitState(7);
  }
  void PlaySquirrelLevel() {
    PlayLevel(FixtureLevel("SquirrelLevel.json"));
    squirrel = ItemAt<SquirrelCollectible>(2, 1);
  }
  // Jumps are counted by their sound. A test that needs the jumps of one word subtracts the count
  // read just before it.
  int Jumps() const { return Played(SquirrelCollectible::kJumpSound); }
  Engyn::Vector2Int Where() const { return squirrel->GetTile()->BoardPosition(); }
  Engyn::Ref<Engyn::SkeletonGraphic> Skeleton() const { return squirrel->AnimationController()->Skeleton(); }
};

TEST_F(Squirrels, WordsMakeItJumpAtOnceAfterTheirLettersLandOrNotAtAll) {
  // atOnce is counted one frame after the word; afterLanding is the running total from the same
  // start, not an extra. So 1, 1 means one jump at once and none later.
  struct Case {
    const char* name;
    std::function<void(Squirrels&)> before;
    const char* word;
    int atOnce;
    int afterLanding;
    bool caught;
  };
  // Builds a setup step that plays a word to its end, so any jumps of that first playing fall
  // before the case starts counting. A failed ASSERT in it leaves only the step, not the test.
  auto settled = [](const char* word) {
    return [word](Squirrels& f) {
      f.Validate(word);
      ASSERT_TRUE(f.SettleReveals());
      f.Frames(1);
    };
  };
  // "its own word" has to stay last: a caught squirrel is not placed on a replay, and each case
  // plays the same level again.
  const std::vector<Case> cases = {
      {"invalid", {}, "tsar", 1, 1, false},
      {"bonus", {}, "arts", 1, 1, false},
      {"already found", settled("car"), "car", 1, 1, false},
      {"too short", {}, "at", 0, 0, false},
      {"a board word beside it", {}, "cats", 0, 1, false},
      // "car" lacks only the C: "cats" completes it, and its letters landing is a second jump.
      {"a crossing word completed",
       [](Squirrels& f) {
         // TileAt takes row, then column: these are the second and third letters of "car", which
         // runs down column 0.
         f.TileAt(1, 0).Cell()->ShowLetter();
         f.TileAt(2, 0).Cell()->ShowLetter();
       },
       "cats", 0, 2, false},
      {"its own word", {}, "rata", 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaySquirrelLevel();
    ASSERT_TRUE(squirrel);
    EXPECT_TRUE(squirrel->AnimationController()->IsSpineAnimationReady());
    if (c.before) c.before(*this);
    // Read after the setup step, so that only the jumps of the case's own word are counted.
    const int jumps = Jumps();
    Validate(c.word);
    Frames(1);
    EXPECT_EQ(Jumps() - jumps, c.atOnce);
    ASSERT_TRUE(SettleReveals());
    Seconds(1);
    EXPECT_EQ(Jumps() - jumps, c.afterLanding);
    EXPECT_EQ(!squirrel->Coins().empty(), c.caught);
    if (c.afterLanding > 0) {
      // InitialPos() keeps the starting tile after a jump, so it can be compared with where the
      // squirrel is now, even after the two jumps of the crossing case.
      EXPECT_NE(Where(), squirrel->InitialPos());
      EXPECT_FALSE(TileAt(2, 1).HasCollectible()) << "the board's bookkeeping moved it";
    }
    Seconds(3);
  }
}

TEST_F(Squirrels, TheBookkeepingMovesAtOnceAndTheSquirrelFollowsAfterItsJumpClip) {
  PlaySquirrelLevel();
  Validate("tsar");
  const Engyn::Vector2Int target = Where();
  ASSERT_NE(target, squirrel->InitialPos());
  // No frame has passed since Validate, yet the squirrel's tile, its next position and the board
  // model must already agree on the target. Only the transform lags behind.
  EXPECT_EQ(squirrel->NextPosition(), target);
  EXPECT_EQ(board->Model().GetTileFromPosition(target)->Collectible().Get(),
            static_cast<ICollectible*>(squirrel.Get()));
  EXPECT_EQ(squirrel->AnimationController()->CurrentId(), SquirrelCollectible::kJumpStartChain);
  const Engyn::Vector3 tileLocal = TileAt(target.x, target.y).GetTransform().LocalPosition();
  const float clip = Skeleton()->AnimationDuration(SquirrelCollectible::kJumpInClip);
  // Stops 0.05 s before the jump-in clip ends. The next 0.4 s reach 0.35 s past its end, by when
  // the move must be complete, and 0.5 s more cover the landing and the return to idle.
  Seconds(clip - 0.05);
  EXPECT_NE(squirrel->GetTransform().LocalPosition(), tileLocal) << "still on its old tile";
  Seconds(0.4);
  EXPECT_EQ(squirrel->GetTransform().LocalPosition(), tileLocal);
  Seconds(0.5);
  EXPECT_EQ(Played(SquirrelCollectible::kLandSound), 1);
  EXPECT_EQ(squirrel->AnimationController()->CurrentId(), SquirrelCollectible::kIdleChain);
}

TEST_F(Squirrels, ItStaysWithoutAFreeTileOrWhenTheSquirrelsAreAsManyAsTheWordsLeft) {
  PlaySquirrelLevel();
  // Shows every letter but the one on the squirrel's own tile, which leaves no free tile to jump
  // to.
  for (size_t r = 0; r < board->Model().Board().size(); ++r)
    for (size_t c = 0; c < board->Model().Board()[r].size(); ++c)
      if (board->Model().Board()[r][c] && !(r == 2 && c == 1)) TileAt(r, c).Cell()->ShowLetter();
  Validate("tsar");
  Seconds(1);
  EXPECT_EQ(Jumps(), 0);
  EXPECT_EQ(Where(), squirrel->InitialPos());

  // Two words, two squirrels.
  PlayLevel(LevelWithItems({"cats", "a...", "r..."},
                           R"([{"squirrel":{"pos":[0,2],"reward":{"type":"gold","amount":5}}},)"
                           R"({"squirrel":{"pos":[2,0],"reward":{"type":"gold","amount":5}}}])"));
  // The fixture's reference still points to the first level's squirrel, so these two are looked up
  // by tile.
  ASSERT_TRUE(ItemAt<SquirrelCollectible>(0, 2) && ItemAt<SquirrelCollectible>(2, 0));
  Validate("tsar");
  Seconds(1);
  EXPECT_EQ(Jumps(), 0);
  EXPECT_TRUE(ItemAt<SquirrelCollectible>(0, 2) && ItemAt<SquirrelCollectible>(2, 0))
      << "nobody jumped or left";
}

TEST_F(Squirrels, CaughtItLeavesHiddenCoinsThatJumpOutOneByOneThenHidesAndGoesAndIsNotOfferedAgain) {
  PlaySquirrelLevel();
  Validate("rata");
  ASSERT_TRUE(Until([&] { return !squirrel->Coins().empty(); }, 3));
  // Zero point for the times below. With two coins, they show at leave + 0.1 and leave + 0.2, the
  // skeleton is hidden at leave + 0.2, and the object goes inactive 1 s after that.
  const float caught = Now();
  const std::vector<Ref<ICollectible>> coins = squirrel->Coins();
  ASSERT_EQ(coins.size(), 2u);
  std::vector<Engyn::Vector3> landings;
  for (const auto& coin : coins) {
    auto resource = Ref<ResourceCollectible>(dynamic_cast<ResourceCollectible*>(coin.Get()));
    ASSERT_TRUE(resource);
    EXPECT_EQ(resource->ResourceModel()->Amount, 10);
    EXPECT_FALSE(coin->CollectibleObject()->ActiveSelf()) << "spawned hidden";
    // A hidden coin already stands on the tile it will land on. The place is noted now because the
    // coin is moved to the squirrel's tile when its jump starts.
    landings.push_back(coin->CollectibleObject()->GetTransform().Position());
  }
  EXPECT_EQ(Played(SquirrelCollectible::kCoinSound), 2) << "one per coin at the spawn";
  EXPECT_TRUE(squirrel->ParticleEffect()->GetSceneObject().ActiveSelf());
  EXPECT_EQ(squirrel->AnimationController()->CurrentId(), SquirrelCollectible::kLeaveCoinsChain);
  EXPECT_FALSE(squirrel->IsListeningToReveals());
  const Engyn::Vector3 from = TileAt(2, 1).GetTransform().Position();
  const float leave = Skeleton()->AnimationDuration(SquirrelCollectible::kLeaveClip);

  std::vector<float> shown;
  for (size_t i = 0; i < coins.size(); ++i) {
    ASSERT_TRUE(Until([&] { return coins[i]->CollectibleObject()->ActiveSelf(); }, 2));
    shown.push_back(Now() - caught);
    const Engyn::Vector3 at = coins[i]->CollectibleObject()->GetTransform().Position();
    // The coin may have moved a little by the time it is seen active, so up to a quarter of its
    // way is allowed: for a landing 4 units off, under 1.001 units.
    EXPECT_LT((at - from).Magnitude(), (landings[i] - from).Magnitude() * 0.25f + 1e-3f)
        << "each coin starts from the squirrel's tile";
  }
  EXPECT_NEAR(shown[0], leave + 0.1f, 2.f / 60);
  EXPECT_NEAR(shown[1] - shown[0], 0.1f, 2.f / 60);
  EXPECT_EQ(Played(SquirrelCollectible::kCoinSound), 4) << "and one as each jumps";

  ASSERT_TRUE(Until([&] { return !Skeleton()->Enabled(); }, 2));
  EXPECT_NEAR(Now() - caught, leave + 0.2f, 2.f / 60) << "hidden after the coins";
  EXPECT_EQ(Played(SquirrelCollectible::kLeaveSound), 1);
  const float hidden = Now();
  ASSERT_TRUE(Until([&] { return !squirrel->GetSceneObject().ActiveSelf(); }, 2));
  EXPECT_NEAR(Now() - hidden, 1.f, 2.f / 60);
  Seconds(0.3);
  for (size_t i = 0; i < coins.size(); ++i)
    EXPECT_EQ(coins[i]->CollectibleObject()->GetTransform().Position(), landings[i]) << "landed on its tile";
  EXPECT_EQ(Jumps(), 0);
  // The remover has noted the tile of the catch, which is what keeps the squirrel off the replay
  // below.
  EXPECT_EQ(remover->Positions(), std::vector<Engyn::Vector2Int>{Engyn::Vector2Int(2, 1)});

  PlayLevel(FixtureLevel("SquirrelLevel.json"));
  EXPECT_FALSE(TileAt(2, 1).HasCollectible()) << "a replay places no squirrel where it was caught";
}

TEST_F(Squirrels, WithoutALimitACoinGoesOnEveryFreeTileAndWithoutKnownCoinsItStillLeaves) {
  // The reward text loses its opening brace when it is joined on after "pos", so its last brace
  // closes the squirrel object.
  struct Case {
    const char* reward;
    size_t coins;
  };
  // "rat" reveals the squirrel; "cats" and the A of "car" stay free.
  const std::vector<Case> cases = {
      {R"({"amount":0,"reward":{"type":"gold","amount":3}})", 5},
      {R"({"amount":2,"reward":{"type":"no_such_coin","amount":3}})", 0},
      {R"({"amount":2,"reward":{"type":"gold","amount":0}})", 0},
  };
  int32_t number = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reward);
    // Another level each time: the remover keeps the caught squirrel off a replay.
    PlayLevel(LevelWithItems({"cats", "a...", "rat."},
                             std::string(R"([{"squirrel":{"pos":[2,1],)") + (c.reward + 1) + "}]", number++));
    squirrel = ItemAt<SquirrelCollectible>(2, 1);
    ASSERT_TRUE(squirrel);
    const int coinSounds = Played(SquirrelCollectible::kCoinSound);
    Validate("rat");
    // Two of the cases leave no coins, so the catch is recognised by the squirrel no longer
    // listening to reveals.
    ASSERT_TRUE(Until([&] { return !squirrel->IsListeningToReveals(); }, 3));
    const float caught = Now();
    EXPECT_EQ(squirrel->Coins().size(), c.coins);
    ASSERT_TRUE(Until([&] { return !Skeleton()->Enabled(); }, 3));
    const float leave = Skeleton()->AnimationDuration(SquirrelCollectible::kLeaveClip);
    // Each coin adds 0.1 s before the skeleton is hidden: 5 coins give leave + 0.5, and none gives
    // leave alone.
    EXPECT_NEAR(Now() - caught, leave + 0.1f * static_cast<float>(c.coins), 2.f / 60);
    ASSERT_TRUE(Until([&] { return !squirrel->GetSceneObject().ActiveSelf(); }, 2));
    Seconds(0.2);
    // Two sounds a coin, one at the spawn and one at the jump, so 5 coins make 10.
    EXPECT_EQ(Played(SquirrelCollectible::kCoinSound) - coinSounds, static_cast<int>(2 * c.coins));
    size_t shown = 0;
    for (const auto& coin : squirrel->Coins()) shown += coin->CollectibleObject()->ActiveSelf();
    EXPECT_EQ(shown, c.coins);
    Seconds(2);
  }
}

}  // namespace

namespace {

// The board closed mid-jump and mid-catch: nothing of the squirrel's holds on.
TEST_F(Squirrels, ClosingTheBoardMidJumpOrMidCatchLeavesNothingHeld) {
  for (const char* word : {"tsar", "rata"}) {
    SCOPED_TRACE(word);
    PlaySquirrelLevel();
    const int64_t zombiesBefore = Engyn::HeadlessHost::ZombieCount();
    Seconds(1);
    // Counted after a second of play, so that tweens from the level's start have time to end and
    // do not raise the baseline.
    const int tweensBefore = Engyn::tween::ActiveCount();
    Validate(word);
    // The jump starts at once, so 0.3 s falls inside it; the catch comes only after the letters
    // land and needs longer.
    Seconds(word[0] == 't' ? 0.3 : 1.2);
    board->Close();
    board->Reset();
    spawner->Clear();
    // The fixture lets go of its own reference too, or the test itself would hold the squirrel
    // while checking that nothing does.
    squirrel = {};
    Seconds(3);
    EXPECT_LE(Engyn::HeadlessHost::ZombieCount(), zombiesBefore);
    EXPECT_LE(Engyn::tween::ActiveCount(), tweensBefore) << "no move or coin jump left running";
  }
}

}  // namespace
