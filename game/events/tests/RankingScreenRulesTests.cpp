// The tournament ranking screen's rules: where the list scrolls, medals, reward slots, what each
// state shows and the one claim.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "game/events/EventsRankingRules.hpp"
#include "game/events/PlayerEventTournamentModel.hpp"

namespace {

using EventsRanking::EventState;

TEST(RankingScreenRules, TheListScrollsOnlyWhenThePlayersRowMoves) {
  struct Step {
    int32_t position;
    size_t rows;
    std::optional<int32_t> scroll;
  };
  // One list, refreshed in order.
  const Step steps[] = {
      {2, 3, std::nullopt},  // row 0: the list is already there
      {10, 20, 7},           // the player's row fourth from the top
      {10, 20, std::nullopt},
      {0, 20, 0},  // no "user" in the answer: back to the top
      {std::numeric_limits<int32_t>::max(), 20, std::numeric_limits<int32_t>::max() - 3},
      {-5, 20, 0},
      {9, 0, std::nullopt},  // no rows: nothing to scroll
  };
  EventsRanking::ListCentre centre;
  for (const Step& s : steps) EXPECT_EQ(centre.ScrollTo(s.position, s.rows), s.scroll) << s.position;
}

TEST(RankingScreenRules, MedalsAndRewardSlots) {
  EXPECT_TRUE(EventsRanking::ShowsMedal(1));
  EXPECT_TRUE(EventsRanking::ShowsMedal(3));
  EXPECT_FALSE(EventsRanking::ShowsMedal(4)) << "the number from 4 on";
  EXPECT_FALSE(EventsRanking::ShowsMedal(0));

  struct Case {
    size_t pools;
    std::optional<size_t> main, secondary;
  };
  const Case cases[] = {{0, std::nullopt, std::nullopt}, {1, 0, std::nullopt}, {2, 1, 0}, {3, 1, 0}};
  for (const Case& c : cases) {
    const auto slots = EventsRanking::RowRewardSlots(c.pools);
    EXPECT_EQ(slots.Main, c.main) << c.pools;
    EXPECT_EQ(slots.Secondary, c.secondary) << c.pools;
  }
  // A table with fewer visuals than pools shows the pool's own icon.
  const std::vector<std::string> visuals{"chest"};
  EXPECT_EQ(EventsRanking::VisualAt(visuals, 0), "chest");
  EXPECT_EQ(EventsRanking::VisualAt(visuals, 1), "");
}

TEST(RankingScreenRules, WhatEachStateShows) {
  struct Case {
    EventState state;
    bool hasReward, hasRecord;
    bool timeLeft, end, claim, next, settle;
  };
  const Case cases[] = {
      {EventState::RUNNING, true, true, true, false, false, false, false},
      {EventState::FINISHED, true, true, false, true, true, false, false},
      {EventState::FINISHED, false, true, false, true, false, true, true},
      {EventState::FINISHED, false, false, false, true, false, true, false},
      {EventState::REWARD_GIVEN, true, true, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    const auto shown = EventsRanking::ShownIn(c.state, c.hasReward, c.hasRecord);
    EXPECT_EQ(shown.TimeLeft, c.timeLeft);
    EXPECT_EQ(shown.EndContainer, c.end);
    EXPECT_EQ(shown.ClaimButton, c.claim);
    EXPECT_EQ(shown.ContinueButton, c.next);
    EXPECT_EQ(shown.SettleRecord, c.settle);
  }
}

TEST(RankingScreenRules, ARewardIsClaimedOnce) {
  PlayerEventTournamentModel record({"t", false}, true, true, "", "", "", Tid(), "", Engyn::Color::white(),
                                    "", 0);
  EXPECT_FALSE(EventsRanking::CanClaim(EventState::RUNNING, &record));
  EXPECT_FALSE(EventsRanking::CanClaim(EventState::FINISHED, nullptr));
  EXPECT_TRUE(EventsRanking::CanClaim(EventState::FINISHED, &record));
  record.Rewarded = true;  // the first press settles it
  EXPECT_FALSE(EventsRanking::CanClaim(EventState::FINISHED, &record)) << "a second press before the refresh";
  EXPECT_FALSE(EventsRanking::CanClaim(EventState::REWARD_GIVEN, &record));
}

}  // namespace
