// Bombs on the board in play, frame by frame: the countdown with its flash, the explosion and the
// replay offer, a purchase, a refusal that blows the tiles away and fails the level, the defuse,
// and the bomb's answers to a bad extra-tries global and to a tile on its own place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/board-screens/tests/HazardItemsTestSupport.hpp"
#include "game/board-screens/ui/BombCollectible.hpp"
#include "game/board-screens/ui/MessageSystemController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"

namespace {

using namespace CollectibleTest;
using Engyn::Ref;

// These tests play levels with one or two bombs in simulated time and check the clock, sounds,
// badge and level result at each stage. PlayBombLevel or PlayOneBomb sets up the board, Miss or
// Validate spends words, and a bomb out of tries leads to the replay offer, which the test accepts
// or declines. Timings are measured with Now() around a wait, so they carry a tolerance of a frame
// or two. In these rows "rat" is the bomb's own word, and "tsar" is not on the board.
const std::vector<std::string> kRows = {"cats", "a...", "rat."};

struct Bombs : HazardsFixture {
  // Only PlayBombLevel sets second; after PlayOneBomb it stays empty and must not be used.
  Ref<BombCollectible> first, second;

  Bombs() { SetUpHazards(); }
  void PlayBombLevel() {
    PlayLevel(FixtureLevel("BombLevel.json"));
    first = ItemAt<BombCollectible>(2, 2);
    second = ItemAt<BombCollectible>(0, 3);
  }
  // One bomb of `tries` on the last tile of "rat".
  void PlayOneBomb(int tries) {
    // The tries are spliced into the item list, so 1 gives [{"bomb":{"pos":[2,2],"tries":1}}].
    PlayLevel(LevelWithItems(kRows, R"([{"bomb":{"pos":[2,2],"tries":)" + std::to_string(tries) + "}}]"));
    first = ItemAt<BombCollectible>(2, 2);
  }
  std::string Label(const Ref<BombCollectible>& bomb) const { return bomb->TriesText()->Text(); }
  bool BadgeShown(const Ref<BombCollectible>& bomb) const {
    return bomb->BadgeBackground()->GetSceneObject().ActiveSelf();
  }
  // Counts the particle systems under the tile, so an effect shows as 1 while it lives and as 0
  // once it has been removed.
  size_t Effects(Tile& tile) const {
    return tile.GetSceneObject().GetComponentsInChildren<Engyn::ParticleSystem>().size();
  }
  // A word that costs every bomb a try.
  void Miss() {
    Validate("tsar");
    Frames(1);
  }
  // Returns false if the offer has not appeared within 3 seconds, so callers assert on it before
  // pressing a button.
  bool WaitPopup() {
    return Until([&] { return replay->Shown(); }, 3);
  }
};

TEST_F(Bombs, TwoCostingWordsFlashAndCountThenTheThirdStartsTheExplosionAndAPurchaseRestoresBoth) {
  PlayBombLevel();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(Label(first), "3");
  EXPECT_TRUE(first->IsPlaying(first->IdleAnimation()));
  // The badge's resting colour is read before the first word, as both the flash and its end are
  // compared with it.
  const Engyn::Color badge = first->BadgeBackground()->GetColor();

  for (int word = 1; word <= 2; ++word) {
    SCOPED_TRACE(word);
    Miss();
    EXPECT_EQ(Label(first), std::to_string(3 - word));
    EXPECT_EQ(Label(second), std::to_string(3 - word));
    // Both bombs sound for each word, so the count is 2 after the first word and 4 after the
    // second.
    EXPECT_EQ(Played(BombCollectible::kCountdownSound), 2 * word) << "one each";
    EXPECT_EQ(Effects(TileAt(2, 2)), 1u) << "the miss effect on the tile";
    // Three frames land inside the flash; the 0.3 s that follow are enough for it to end.
    Frames(3);
    EXPECT_NE(first->BadgeBackground()->GetColor(), badge) << "flashing towards red";
    Seconds(0.3);
    EXPECT_EQ(first->BadgeBackground()->GetColor(), badge) << "four flashes end on the badge's colour";
    Seconds(1);
    EXPECT_EQ(Effects(TileAt(2, 2)), 0u) << "the effect lives 1 s";
  }

  // Taken before the word, so the measured wait includes the frame that Miss itself runs. That is
  // part of the slack in the upper bound below.
  const float start = Now();
  Miss();
  EXPECT_EQ(first->RemainingTries(), 0);
  EXPECT_EQ(Played(BombCollectible::kCountdownSound), 4) << "no flash at the explosion";
  // The flash may be empty, so it is tested before it is asked whether it is active.
  EXPECT_FALSE(first->BadgeFlash() && first->BadgeFlash()->IsActive());
  EXPECT_FALSE(BadgeShown(first));
  EXPECT_FALSE(wheel->Enabled) << "the wheel is off while the bomb explodes";
  EXPECT_TRUE(first->IsPlaying(first->ExplosionStartAnimation()));
  EXPECT_FALSE(first->IsPlaying(first->IdleAnimation()));
  ASSERT_TRUE(WaitPopup());
  const float clip = first->ExplosionStartAnimation()->Length();
  // The offer must wait for the whole start clip; the upper bound allows 0.1 s and two frames on
  // top.
  EXPECT_GE(Now() - start, clip);
  EXPECT_LE(Now() - start, clip + 0.1f + 2.f / 60);

  replay->OnYesPressed();
  Frames(2);
  EXPECT_EQ(Gold(), 50);
  for (const auto& bomb : {first, second}) {
    EXPECT_EQ(bomb->RemainingTries(), 3);
    EXPECT_EQ(Label(bomb), "3");
    EXPECT_TRUE(BadgeShown(bomb)) << "the bought tries count down on the badge again";
    EXPECT_TRUE(bomb->TriesText()->GetSceneObject().ActiveInHierarchy()) << "and their number shows";
    EXPECT_TRUE(bomb->IsPlaying(bomb->IdleAnimation()));
    EXPECT_TRUE(bomb->GetSceneObject().ActiveSelf());
  }
  EXPECT_TRUE(wheel->Enabled);
  // The saved state is checked apart from the live bombs, as a reload would otherwise bring back
  // the spent tries.
  EXPECT_EQ(board->Saved->BoardState[2][2]->CollectibleRemainingTries, 3) << "the board was saved";
  EXPECT_EQ(board->Saved->BoardState[0][3]->CollectibleRemainingTries, 3);
  // Two more seconds give a failure left over from the explosion time to show itself.
  Seconds(2);
  EXPECT_EQ(board->LevelEnd.LevelResult(), BoardResult::None);
  EXPECT_TRUE(listener->Results.empty());
}

TEST_F(Bombs, DecliningBlowsTheOtherTilesAwayHalfASecondLaterAndFailsTheLevelOnce) {
  PlayOneBomb(1);
  ASSERT_TRUE(first);
  Tile& bombTile = TileAt(2, 2);
  // Both positions are kept because the push is worked out from world offsets but applied to the
  // local position.
  struct Watched {
    Tile* tile;
    Engyn::Vector3 local, world;
  };
  std::vector<Watched> watched;
  // One tile lies on the bomb's row and one off it, so the shift is checked along both axes.
  for (auto [r, c] : {std::pair{2, 1}, std::pair{0, 0}})
    watched.push_back(
        {&TileAt(r, c), TileAt(r, c).GetTransform().LocalPosition(), TileAt(r, c).GetTransform().Position()});
  const Engyn::Vector3 origin = bombTile.GetTransform().Position();
  const Engyn::Vector3 bombLocal = bombTile.GetTransform().LocalPosition();
  Miss();
  ASSERT_TRUE(WaitPopup());
  replay->OnNoPressed();
  const float declined = Now();
  ASSERT_TRUE(Until([&] { return Played(BombCollectible::kExplodeSound) > 0; }, 2));
  EXPECT_NEAR(Now() - declined, 0.5f, 2.f / 60);
  EXPECT_TRUE(first->IsPlaying(first->ExplosionEndAnimation()));
  const float blast = Now();
  // Late enough for the tiles to have finished flying, yet before the 0.75 s at which the level
  // fails, so the empty result list can be checked too.
  Seconds(0.6);
  for (const Watched& w : watched) {
    const Engyn::Vector3 d = w.world - origin;
    // The shift is the tile's size times 7 times the offset divided by the squared distance, so it
    // weakens with distance: at twice the offset the top doubles and the bottom grows fourfold,
    // which halves the shift.
    const float s = d.SqrMagnitude();
    const Engyn::Rect rect = w.tile->GetComponent<Engyn::RectTransform>()->GetRect();
    const Engyn::Vector3 now = w.tile->GetTransform().LocalPosition();
    EXPECT_NEAR(now.x, w.local.x + rect.width * 7.f * d.x / s, 1e-3f);
    EXPECT_NEAR(now.y, w.local.y + rect.height * 7.f * d.y / s, 1e-3f);
    EXPECT_FLOAT_EQ(now.z, w.local.z);
  }
  EXPECT_EQ(bombTile.GetTransform().LocalPosition(), bombLocal) << "the bomb's own tile stays";
  EXPECT_TRUE(listener->Results.empty()) << "not before 0.75 s after the blast";
  ASSERT_TRUE(Until([&] { return !listener->Results.empty(); }, 2));
  EXPECT_NEAR(Now() - blast, 0.75f, 2.f / 60);
  EXPECT_FALSE(first->GetSceneObject().ActiveSelf()) << "disabled after failing the level";
  // Waits well past the failure so that a second result, popup or blast would be caught by the
  // exact counts below.
  Seconds(6);
  EXPECT_EQ(listener->Results, std::vector<BoardResult>{BoardResult::Failure});
  EXPECT_EQ(std::count(calls->begin(), calls->end(), "ShowPopup(1)"), 1) << "the lose popup";
  EXPECT_EQ(Played(BombCollectible::kExplodeSound), 1);
}

TEST_F(Bombs, TheWordRevealingTheBombCostsItNoTryAndDefusesIt) {
  PlayBombLevel();
  Validate("rat");
  EXPECT_EQ(first->RemainingTries(), 3) << "its own word costs no try";
  // The word still counts against the other bomb, which goes from 3 to 2.
  EXPECT_EQ(second->RemainingTries(), 2);
  ASSERT_TRUE(Until([&] { return Played(BombCollectible::kDefuseSound) > 0; }, 3));
  const float defused = Now();
  EXPECT_FALSE(BadgeShown(first));
  EXPECT_TRUE(first->IsPlaying(first->DefuseAnimation()));
  ASSERT_TRUE(Until([&] { return message->GetSceneObject().ActiveSelf(); }, 3));
  const float clip = first->DefuseAnimation()->Length();
  // The toast may come only after the whole defuse clip, with the same slack as the explosion.
  EXPECT_GE(Now() - defused, clip);
  EXPECT_LE(Now() - defused, clip + 0.1f + 2.f / 60);
  EXPECT_EQ(message->MessageLabel()->GetLocalizedTextKey()->Key(), BombCollectible::kDefusedMessage);
  EXPECT_EQ(message->MessageBackground()->GetColor(), MessageSystemController::kToastColor);
  EXPECT_FALSE(first->GetSceneObject().ActiveSelf()) << "disabled";
  const float shown = Now();
  ASSERT_TRUE(Until([&] { return !message->GetSceneObject().ActiveSelf(); }, 4));
  EXPECT_NEAR(Now() - shown,
              MessageSystemController::kAppearDuration + 1.5f + MessageSystemController::kFadeDuration,
              3.f / 60);
  // Only the bomb still armed reacts: second goes from 2 to 1 while first keeps its 3.
  Miss();
  EXPECT_EQ(first->RemainingTries(), 3) << "a defused bomb hears no more words";
  EXPECT_EQ(second->RemainingTries(), 1);
}

TEST_F(Bombs, PaidTriesFollowTheGlobalAndABadGlobalGivesTheInitialTriesWithAnError) {
  struct Case {
    const char* globals;
    int32_t restored;
    bool error;
  };
  // With a missing, zero or negative global the bomb falls back to the 2 tries it was placed with.
  const std::vector<Case> cases = {
      {R"({"replay_level_gold_cost": 50, "replay_level_extra_tries": 4})", 4, false},
      {R"({"replay_level_gold_cost": 50})", 2, true},
      {R"({"replay_level_gold_cost": 50, "replay_level_extra_tries": 0})", 2, true},
      {R"({"replay_level_gold_cost": 50, "replay_level_extra_tries": -3})", 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.globals);
    SetGlobals(c.globals);
    // The wallet is refilled for each case, as every accepted offer is paid from it.
    player->Resources().Set("gold", 100);
    PlayOneBomb(2);
    Miss();
    Miss();
    ASSERT_TRUE(WaitPopup());
    // Capturing starts only once the offer is up, so the errors seen belong to the purchase and
    // the frames after it.
    ModelTest::ScopedLogCapture log;
    replay->OnYesPressed();
    Frames(2);
    EXPECT_EQ(first->RemainingTries(), c.restored);
    // Looks for an error that mentions the global by name; other errors do not count.
    const bool named = std::any_of(log.log->Errors.begin(), log.log->Errors.end(), [](const std::string& e) {
      return e.find(BombCollectible::kExtraTriesGlobal) != std::string::npos;
    });
    EXPECT_EQ(named, c.error);
    // The next costing word: a flash only when the tries then differ from the initial 2.
    const int countdowns = Played(BombCollectible::kCountdownSound);
    Miss();
    EXPECT_EQ(first->RemainingTries(), c.restored - 1);
    const bool flashed = Played(BombCollectible::kCountdownSound) > countdowns;
    // After the next word the tries are 3 when 4 were restored and 1 when 2 were. Both differ from
    // 2, so each of these cases expects a flash.
    EXPECT_EQ(flashed, c.restored - 1 != 2);
    EXPECT_EQ(first->BadgeFlash() && first->BadgeFlash()->IsActive(), flashed);
    EXPECT_FALSE(replay->Shown()) << "the bomb counts again instead of exploding";
  }
}

TEST_F(Bombs, ATileOnTheBombsOwnPlaceIsLeftWhereItIs) {
  PlayOneBomb(1);
  Tile& onTop = TileAt(2, 1);
  // Puts the tile exactly on the bomb, which makes the offset and its squared distance zero. The
  // push formula would then divide zero by zero.
  onTop.GetTransform().SetPosition(TileAt(2, 2).GetTransform().Position());
  const Engyn::Vector3 placed = onTop.GetTransform().LocalPosition();
  const Engyn::Vector3 other = TileAt(0, 0).GetTransform().LocalPosition();
  Miss();
  ASSERT_TRUE(WaitPopup());
  replay->OnNoPressed();
  // Covers the 0.5 s before the blast and 0.7 s of flight, and stops short of the level's failure.
  Seconds(1.2);
  const Engyn::Vector3 now = onTop.GetTransform().LocalPosition();
  // A NaN position would also fail the equality below, but this check names the cause.
  EXPECT_TRUE(std::isfinite(now.x) && std::isfinite(now.y));
  EXPECT_EQ(now, placed);
  EXPECT_NE(TileAt(0, 0).GetTransform().LocalPosition(), other) << "the others still fly";
}

}  // namespace

namespace {

// The board closed while its bombs explode and while one is defused: nothing of theirs holds on.
TEST_F(Bombs, ClosingTheBoardMidExplosionOrDefuseLeavesNothingHeld) {
  // With a single try, "tsar" sets the bomb off and "rat" defuses it, so one loop closes the board
  // in both states.
  for (const char* word : {"tsar", "rat"}) {
    SCOPED_TRACE(word);
    PlayOneBomb(1);
    // The baseline is taken with the level already up, so only objects left behind by the word and
    // the closing can raise the count.
    const int64_t zombiesBefore = Engyn::HeadlessHost::ZombieCount();
    Validate(word);
    // Far enough in for a clip to be running, which the next check confirms; otherwise the closing
    // would interrupt nothing.
    Seconds(0.8);
    EXPECT_TRUE(first->IsPlaying(first->ExplosionStartAnimation()) ||
                first->IsPlaying(first->DefuseAnimation()));
    board->Close();
    board->Reset();
    spawner->Clear();
    // The test drops its own reference, which could otherwise keep the destroyed bomb counted as a
    // zombie.
    first = {};
    // Gives callbacks still pending at the closing time to run and show a popup or a toast.
    Seconds(3);
    EXPECT_FALSE(replay->Shown()) << "no popup from a closed board";
    EXPECT_FALSE(message->GetSceneObject().ActiveSelf());
    EXPECT_LE(Engyn::HeadlessHost::ZombieCount(), zombiesBefore);
  }
}

}  // namespace
