/*
 * Pins down the rules of the default rank and access type managers with tables of cases. Ranks run
 * from 0, the founder, to 2, the default, so a smaller number stands higher. The tests cover which
 * changes are allowed, which text ids result, and which argument is reported when several are
 * invalid. Both managers are used directly, with no connection or container.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "framework/social-framework/DefaultAccessTypeManager.hpp"
#include "framework/social-framework/DefaultRankManager.hpp"

using namespace Lanternfold::Social;

namespace {

// The rank an operation throws with, or none when it returns.
std::optional<int32_t> ThrownRank(const std::function<void()>& operation) {
  // Only InvalidRankException is turned into a value. Any other exception passes through to the
  // test, so a wrong exception type can't be mistaken for a result.
  try {
    operation();
  } catch (const InvalidRankException& e) {
    return e.Rank();
  }
  return std::nullopt;
}

}  // namespace

TEST(DefaultRankManagerTest, ChangesPromotionsAndPermissions) {
  DefaultRankManager ranks;
  EXPECT_EQ(ranks.FounderRank(), 0);
  EXPECT_EQ(ranks.DefaultRank(), 2);
  struct ChangeCase {
    int32_t own, from, to;
    bool allowed;
  };
  // The columns are own rank, old rank, new rank. Rank 1 may move others between 1 and 2 but may
  // neither touch a founder nor make one, rank 2 may change nothing, and the founder may do both,
  // even step down from 0 to 2.
  for (const ChangeCase& c : std::vector<ChangeCase>{{1, 2, 1, true},
                                                     {1, 0, 1, false},
                                                     {1, 2, 0, false},
                                                     {1, 1, 2, true},
                                                     {2, 2, 2, false},
                                                     {2, 2, 1, false},
                                                     {0, 0, 2, true},
                                                     {0, 2, 0, true}}) {
    SCOPED_TRACE(::testing::Message() << c.own << " " << c.from << " " << c.to);
    EXPECT_EQ(ranks.CanChangeRank(c.own, c.from, c.to), c.allowed);
  }
  struct RankCase {
    int32_t rank, promotion, demotion;
    bool manages;
    const char* nameTid;
  };
  // Both ends stop instead of failing: promoting 0 gives 0 and demoting 2 gives 2. Promoting 1
  // also gives 1's neighbour 0, although {1, 2, 0} above is refused, so this lookup alone doesn't
  // grant the change.
  for (const RankCase& c : std::vector<RankCase>{{0, 0, 1, true, "socialFramework.AlliancesLead"},
                                                 {1, 0, 2, true, "socialFramework.AlliancesColead"},
                                                 {2, 1, 2, false, "socialFramework.AlliancesSoldier"}}) {
    SCOPED_TRACE(c.rank);
    EXPECT_EQ(ranks.GetPromotionRank(c.rank), c.promotion);
    EXPECT_EQ(ranks.GetDemotionRank(c.rank), c.demotion);
    EXPECT_EQ(ranks.HasPermission(c.rank, RankPermission::EditAlliance), c.manages);
    EXPECT_EQ(ranks.HasPermission(c.rank, RankPermission::ManageCandidates), c.manages);
    EXPECT_EQ(ranks.GetRankNameTid(c.rank), c.nameTid);
  }
  EXPECT_EQ(ranks.GetRankChangeMessageTid(2, 1), "socialFramework.ChatPlayerPromoted");
  EXPECT_EQ(ranks.GetRankChangeMessageTid(0, 2), "socialFramework.ChatPlayerDemoted");
  // An unchanged rank is neither a promotion nor a demotion and yields an empty id, which callers
  // have to expect.
  EXPECT_EQ(ranks.GetRankChangeMessageTid(1, 1), "");
  EXPECT_TRUE(ranks.IsPromotion(2, 0));
  EXPECT_TRUE(ranks.IsDemotion(1, 2));
  // Rank 7 doesn't exist, yet an unknown permission returns false without checking the rank. With
  // a known permission the same rank throws, as the validation table shows.
  EXPECT_FALSE(ranks.HasPermission(7, static_cast<RankPermission>(5)));
  EXPECT_TRUE(ranks.Exists(2));
  EXPECT_FALSE(ranks.Exists(3));
}

TEST(DefaultRankManagerTest, ValidationOrder) {
  DefaultRankManager ranks;
  struct Case {
    const char* name;
    std::function<void()> operation;
    int32_t rank;
  };
  // Cases with several invalid ranks use different numbers, so the reported one reveals which was
  // checked first. IsPromotion(5, 9) reports 9, the new rank, while GetRankChangeMessageTid(5, 9)
  // reports 5, the old one.
  const std::vector<Case> cases = {
      {"CanChangeRank own first", [&] { ranks.CanChangeRank(3, 7, 1); }, 3},
      {"CanChangeRank old before new", [&] { ranks.CanChangeRank(0, 7, 9); }, 7},
      {"CanChangeRank new", [&] { ranks.CanChangeRank(0, 1, 9); }, 9},
      {"IsPromotion new first", [&] { ranks.IsPromotion(5, 9); }, 9},
      {"IsDemotion new first", [&] { ranks.IsDemotion(5, 9); }, 9},
      {"GetRankChangeMessageTid old first", [&] { ranks.GetRankChangeMessageTid(5, 9); }, 5},
      {"HasPermission of a known permission", [&] { ranks.HasPermission(7, RankPermission::EditAlliance); },
       7},
      {"GetDemotionRank", [&] { ranks.GetDemotionRank(3); }, 3},
      {"GetPromotionRank", [&] { ranks.GetPromotionRank(-1); }, -1},
      {"GetRankNameTid", [&] { ranks.GetRankNameTid(3); }, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ThrownRank(c.operation), c.rank);
  }
  EXPECT_STREQ(InvalidRankException(7).what(), "Invalid member Rank 7");
  EXPECT_STREQ(InvalidRankException(7, "custom").what(), "custom");
}

TEST(DefaultAccessTypeManagerTest, AccessTypes) {
  DefaultAccessTypeManager access;
  EXPECT_EQ(access.DefaultAccessType(), 0);
  struct Case {
    int32_t type;
    bool isPublic, acceptsCandidates;
  };
  // Public and accepting candidates exclude each other: type 0 is open, type 1 takes candidates,
  // and type 2 is neither.
  for (const Case& c : std::vector<Case>{{0, true, false}, {1, false, true}, {2, false, false}}) {
    SCOPED_TRACE(c.type);
    EXPECT_TRUE(access.Exists(c.type));
    EXPECT_EQ(access.IsPublic(c.type), c.isPublic);
    EXPECT_EQ(access.AcceptsCandidates(c.type), c.acceptsCandidates);
  }
  // -1 and 3 lie just outside the valid range of 0 to 2. Exists answers false for them, while the
  // two queries throw.
  for (int32_t invalid : {-1, 3, 9}) {
    SCOPED_TRACE(invalid);
    EXPECT_FALSE(access.Exists(invalid));
    try {
      access.IsPublic(invalid);
      // Reached only when IsPublic returned normally; without it a missing exception would go
      // unnoticed.
      ADD_FAILURE() << "IsPublic accepted it";
    } catch (const InvalidAccessTypeException& e) {
      EXPECT_EQ(e.AccessType(), invalid);
    }
    EXPECT_THROW(access.AcceptsCandidates(invalid), InvalidAccessTypeException);
  }
  EXPECT_STREQ(InvalidAccessTypeException(9).what(), "Invalid access type 9");
}
