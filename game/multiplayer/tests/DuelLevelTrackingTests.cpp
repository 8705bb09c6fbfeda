// A duel's level events: the start with the match's fields and a friendly match's own level, the
// end with the match manager's scores and the result they give.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/analytics/LevelTrackData.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/modes/duel/MultiplayerLevelTrackingHandler.hpp"
#include "game/multiplayer/MultiplayerOfflineController.hpp"
#include "game/multiplayer/tests/DuelBoardFixture.hpp"

namespace {

using namespace DuelTest;

// A bot match whose scores a test sets.
struct ScoredBotMatch : MultiplayerOfflineController {
  using MultiplayerGameManager::AddPoints;
  using MultiplayerOfflineController::MultiplayerOfflineController;
};

// A bot match whose level events are collected in `tracked` instead of being sent on. The base is
// built first, so the world, match and board exist when the constructor body uses them.
struct TrackedDuel : DuelMatch {
  TrackedDuel() {
    // The sink keeps this object's address, so a TrackedDuel must stay where it was built.
    tracking->Levels.SetSink([this](const LevelTrackData& d) { tracked.push_back(d); });
    manager = Make<ScoredBotMatch>();
    // The handler reaches the scores through the link, not through `manager`, so a test can take
    // the manager away by emptying the link.
    link->Manager = manager;
    world.duels->CurrentGame.CurrentLevel = 3;
    match->SetMatchId("m-1");
  }
  // Each call makes a new handler over the same shared objects, so a change to the match between
  // two calls shows in the second event.
  MultiplayerLevelTrackingHandler Handler() { return {match, world.duels, link, tracking}; }

  std::shared_ptr<TrackingManager> tracking = std::make_shared<TrackingManager>();
  std::shared_ptr<DuelScoresLink> link = std::make_shared<DuelScoresLink>();
  std::shared_ptr<ScoredBotMatch> manager;
  std::vector<LevelTrackData> tracked;
};

TEST(DuelLevelTracking, TheStartCarriesTheMatchAndAFriendlyMatchTracksItsOwnLevel) {
  TrackedDuel duel;
  duel.match->SetTypeOfOpponent(MatchInfo::OpponentType::REAL);
  duel.match->SetOpponentData(std::make_shared<MatchInfo::PlayerMatchInfo>("4711", *Json("{}")));
  duel.Handler().LevelStart({}, true, false, "city", 12, 1, "");
  // The second start passes the same arguments as the first. The request id and the level model
  // are all that changed, so the differences between the two events come from them.
  duel.match->RequestId = "req-9";
  duel.match->SetLevelModel(LevelOf({"cat"}));
  duel.Handler().LevelStart({}, true, false, "city", 12, 1, "");
  ASSERT_EQ(duel.tracked.size(), 2u);
  for (const LevelTrackData& d : duel.tracked) {
    EXPECT_EQ(d.Event, LevelTrackData::LevelStartEvent);
    EXPECT_EQ(d.LevelType, "multiplayer");
    EXPECT_EQ(d.BotLevel, 3);
    EXPECT_EQ(d.OpponentUserId, 4711);
    EXPECT_EQ(d.MatchId, "m-1");
  }
  EXPECT_EQ(duel.tracked[0].Level, 12);
  EXPECT_FALSE(duel.tracked[0].IsFriendlyMatch);
  // The board passed 12 both times; here the match's own level must win over it.
  EXPECT_EQ(duel.tracked[1].Level, duel.match->LevelModel()->Level()) << "the friendly match's level";
  EXPECT_TRUE(duel.tracked[1].IsFriendlyMatch);
  EXPECT_EQ(duel.tracked[1].MatchRequestId, "req-9");
}

TEST(DuelLevelTracking, TheEndReportsTheScoresAndTheResultTheyGiveUnlessTheBoardQuit) {
  struct Case {
    int32_t mine, theirs;
    BoardResult reported, expected;
  };
  // The first two rows report the opposite of what the scores say, so only a result taken from the
  // scores passes. At 9:2 the scores would give Success, yet Quit has to stay.
  const Case cases[] = {
      {7, 4, BoardResult::Failure, BoardResult::Success},
      {4, 7, BoardResult::Success, BoardResult::Failure},
      {5, 5, BoardResult::Success, BoardResult::Draw},
      {9, 2, BoardResult::Quit, BoardResult::Quit},
  };
  for (const Case& c : cases) {
    // Points add up in a manager, so each case needs its own duel.
    TrackedDuel duel;
    duel.manager->AddPoints(MultiplayerGameManager::kPlayerIndex, c.mine);
    duel.manager->AddPoints(MultiplayerGameManager::kOpponentIndex, c.theirs);
    // 999 matches no score or sum in the cases, so it would show up if the board's figures were
    // used. For 7:4 the event must carry 7 and 11.
    duel.Handler().LevelEnd({nullptr, 42}, false, "city", 12, 0, 999, 999, c.reported, "", QuitReason::NONE);
    ASSERT_EQ(duel.tracked.size(), 1u);
    const LevelTrackData& d = duel.tracked[0];
    EXPECT_EQ(d.LevelPoints, c.mine) << c.mine << ":" << c.theirs;
    EXPECT_EQ(d.TotalPoints, c.mine + c.theirs);
    EXPECT_EQ(d.Result, c.expected) << c.mine << ":" << c.theirs;
    EXPECT_EQ(d.TimePlayed, 42);
    EXPECT_EQ(d.MatchId, "m-1");
  }
}

TEST(DuelLevelTracking, WithoutAManagerTheEndReportsNoPointsAndADraw) {
  TrackedDuel duel;
  duel.link->Manager.reset();
  // The 30 and 60 must not appear as points. Without a manager the score counts as 0:0, which is a
  // draw even though Success was reported.
  duel.Handler().LevelEnd({}, false, "", 12, 0, 30, 60, BoardResult::Success, "", QuitReason::NONE);
  ASSERT_EQ(duel.tracked.size(), 1u);
  EXPECT_EQ(duel.tracked[0].LevelPoints, 0);
  EXPECT_EQ(duel.tracked[0].Result, BoardResult::Draw);
}

}  // namespace
