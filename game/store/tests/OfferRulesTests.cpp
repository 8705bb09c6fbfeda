// The offers' rules as the configuration writes them, each at and beside its bound.
#include <gtest/gtest.h>

#include "game/store/RuleListParser.hpp"
#include "game/store/tests/OfferTestSupport.hpp"

namespace {

using namespace OfferTest;

// Parses rule lists written as JSON into a new offer "o" and asks whether that offer can be
// displayed to a level 20 player. Each call parses again and judges the world as it stands, so the
// tests change gold, history, unlocks or the clock between calls, and the order of those steps
// matters. Errors gather in one log per test and are compared as a whole list, so an added bad
// rule also changes the expected log.
class OfferRules : public ::testing::Test {
 protected:
  std::shared_ptr<const RuleList> Rules(const std::string& json) {
    return RuleListParser(world.player).Parse(Attributes::JsonAttrParser().ParseString(json));
  }
  // The duration bounds start_time: with 100 seconds, a start at t - 100 still holds and one at t
  // - 101 does not.
  bool Holds(const std::string& json, int64_t duration = 100) {
    const Offer offer("o", 1, 0, duration, 0, Rules(json), nullptr);
    return offer.CanBeDisplayed();
  }

  // Members are built in this order, so the log starts capturing after the world is set up.
  OfferWorld world{20};
  ModelTest::ScopedLogCapture log;
};

TEST_F(OfferRules, Table) {
  world.player->Resources().Set("gold", 99);
  // Two starts of "o", the id Holds uses, make the display count 2: below 3 holds, below 2 does
  // not.
  world.History().AddOfferStart("o", 1, 1);
  world.History().AddOfferStart("o", 2, 2);
  const int64_t t = world.Now();
  struct Case {
    std::string rules;
    bool holds;
  };
  const std::string at = std::to_string(t);
  // A relation must match exactly: " >=" and "=>" fail although level 20 would pass against 1. A
  // rule name the parser does not know, end_time among them, fails the list too.
  const std::vector<Case> cases = {
      {"[]", true},
      {R"([{"level":{"relation":">=","value":20}}])", true},
      {R"([{"level":{"relation":">=","value":21}}])", false},
      {R"([{"level":{"relation":">","value":19}}])", true},
      {R"([{"level":{"relation":">","value":20}}])", false},
      {R"([{"level":{"relation":"==","value":20}}])", true},
      {R"([{"level":{"relation":"!=","value":20}}])", false},
      {R"([{"level":{"relation":"<=","value":20}}])", true},
      {R"([{"level":{"relation":"<","value":20}}])", false},
      {R"([{"level":{"relation":" >=","value":1}}])", false},
      {R"([{"level":{"relation":"=>","value":1}}])", false},
      {R"([{"resource":{"type":"gold","relation":"<","value":100}}])", true},
      {R"([{"resource":{"type":"gold","relation":"<","value":99}}])", false},
      {R"([{"max_display":{"relation":"<","value":3}}])", true},
      {R"([{"max_display":{"relation":"<","value":2}}])", false},
      {R"([{"start_time":{"timestamp":)" + at + "}}]", true},
      {R"([{"start_time":{"timestamp":)" + std::to_string(t + 1) + "}}]", false},
      {R"([{"start_time":{"timestamp":)" + std::to_string(t - 100) + "}}]", true},
      {R"([{"start_time":{"timestamp":)" + std::to_string(t - 101) + "}}]", false},
      {R"([{"end_time":{"timestamp":)" + std::to_string(t + 1000) + "}}]", false},
      {R"([{"unknown":{}}])", false},
      {R"([{"locked":{}}])", false},
      {R"([{"level":{"relation":">=","value":1},"locked":{}}])", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Holds(c.rules), c.holds) << c.rules;
  // Comes after the loop because the locked rows there expect "o" to be still locked.
  world.player->Store.AddLocallyUnlockedOffer("o");
  EXPECT_TRUE(Holds(R"([{"locked":{}}])"));
  EXPECT_TRUE(Holds(R"([{"level":{"relation":">=","value":1},"locked":{}}])"));
  EXPECT_FALSE(Holds(R"([{"level":{"relation":">=","value":21},"locked":{}}])"))
      << "two rules of one dictionary are both required";
  // One error for each unreadable relation, quoted with its leading space; the unknown rule names
  // add none.
  EXPECT_EQ(log.log->Errors,
            (std::vector<std::string>{"ERROR: Offer with invalid comparison function. Value found:  >=",
                                      "ERROR: Offer with invalid comparison function. Value found: =>"}));
}

TEST_F(OfferRules, MaxDisplayAddsNoHistoryEntry) {
  // With no history for "o" the count reads 0, and asking must not create the entry.
  EXPECT_TRUE(Holds(R"([{"max_display":{"relation":"==","value":0}}])"));
  EXPECT_TRUE(world.History().GetEnumerator().empty());
}

TEST_F(OfferRules, WeekDaysOnTheLocalClock) {
  struct Case {
    int64_t secondsEast;
    bool holds;
  };
  // Saturday 00:00 UTC: still Friday two hours west, Saturday east.
  for (const Case& c : std::vector<Case>{{0, true}, {3600, true}, {-7200, false}}) {
    // The offset lasts for one pass; the checks after the loop need UTC again, where it is
    // Saturday.
    Utils::ScopedLocalOffset zone(c.secondsEast);
    EXPECT_EQ(Holds(R"([{"active_week_days":{"days":["SAT","sun"]}}])"), c.holds) << c.secondsEast;
  }
  // Names are three letters in either case: "Sunday" is logged and dropped, and "sat" still
  // matches.
  EXPECT_TRUE(Holds(R"([{"active_week_days":{"days":["Sunday","sat"]}}])"));
  EXPECT_FALSE(Holds(R"([{"active_week_days":{"days":["Saturday"]}}])")) << "no valid day left";
  EXPECT_FALSE(Holds(R"([{"active_week_days":{"days":[]}}])"));
  EXPECT_EQ(log.log->Errors,
            (std::vector<std::string>{"ERROR: Invalid day of week rule. Found invalid day: sunday",
                                      "ERROR: Invalid day of week rule. Found invalid day: saturday"}));
  world.Advance(86400);
  EXPECT_TRUE(Holds(R"([{"active_week_days":{"days":["sun"]}}])"));
}

TEST_F(OfferRules, LatestScheduledStart) {
  int64_t start = -1;
  // 2000 is neither first nor last and shares its dictionary with a level rule, so the whole list
  // has to be searched for the maximum.
  EXPECT_TRUE(Rules(R"([{"start_time":{"timestamp":1000}},{"level":{"relation":">","value":0},)"
                    R"("start_time":{"timestamp":2000}},{"start_time":{"timestamp":1500}}])")
                  ->TryGetLatestScheduledStartTime(start));
  EXPECT_EQ(start, 2000);
  // A list without a start resets the result to 0 instead of leaving the earlier 2000.
  EXPECT_FALSE(Rules(R"([{"level":{"relation":">","value":0}}])")->TryGetLatestScheduledStartTime(start));
  EXPECT_EQ(start, 0);
  EXPECT_TRUE(Rules(R"([{"start_time":{"timestamp":-5}}])")->TryGetLatestScheduledStartTime(start));
  EXPECT_EQ(start, 0) << "never below 0";
  EXPECT_EQ(Rules(R"([{"end_time":{"timestamp":9}}])")->Rules().size(), 1u);
  EXPECT_FALSE(Rules(R"([{"end_time":{"timestamp":9}}])")->TryGetLatestScheduledStartTime(start))
      << "not a rule of offers: it reads as an invalid one";
}

}  // namespace
