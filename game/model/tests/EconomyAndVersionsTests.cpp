/*
 * Covers version comparison, the tables that tie reward kinds to configuration keys and tracking
 * categories, and the manager that pays those rewards. Versions are reduced to lists of integers,
 * which both the comparison and the range check build on. The economy tests parse a small
 * configuration into a shared model, then ask the manager for a reward or have it credit the
 * player. The order of configuring and asking matters, because a reward that was found once is
 * kept.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/model/ConfigParser.hpp"
#include "game/model/EconomyManager.hpp"
#include "game/model/ModelException.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPEconomy.hpp"
#include "game/model/VersionUtils.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace ModelTest {
namespace {

using Result = VersionUtils::VersionComparisonResult;
using Reward = QPEconomy::RewardType;

// Turns results into text so that a failed comparison prints a readable name. The final return
// covers a value outside the enumeration.
const char* Name(Result r) {
  switch (r) {
    case Result::LOWER:
      return "LOWER";
    case Result::BIGGER:
      return "BIGGER";
    case Result::EQUAL:
      return "EQUAL";
  }
  return "?";
}

TEST(VersionUtilsTest, Comparisons) {
  struct Case {
    const char* a;
    const char* b;
    Result expected;
  };
  const std::vector<Case> cases = {
      {"1.10", "1.9", Result::BIGGER},     {"1.9", "1.10", Result::LOWER},
      {"1.2", "1.2.0.0", Result::EQUAL},   {"1.2", "1.2.1", Result::LOWER},
      {"1.2.1", "1.2", Result::BIGGER},    {"0", "", Result::EQUAL},
      {"0", "0.1", Result::LOWER},         {"", "", Result::EQUAL},
      {"2.0.3", "2.0.3", Result::EQUAL},   {"1.0.2", "1.2", Result::LOWER},
      {"2147483647", "1", Result::BIGGER},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(Name(VersionUtils::CompareVersions(c.a, c.b)), Name(c.expected))
        << c.a << " against " << c.b;
  // Only zeros at the end are dropped; "0.0" loses both parts and leaves an empty list.
  EXPECT_EQ(VersionUtils::GetVersionIntValues("1.2.0"), (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(VersionUtils::GetVersionIntValues("0.0").empty());
}

TEST(VersionUtilsTest, Bounds) {
  struct Case {
    const char* version;
    const char* min;
    const char* max;
    bool valid;
  };
  // Both bounds are inclusive and an empty one is open. 3.0.0 still fits a maximum of 3 because
  // trailing zeros are ignored, while 2.0.1 is already above 2.0.
  const std::vector<Case> cases = {
      {"2.0", "2.0", "2.0", true}, {"2.0.1", "", "2.0", false}, {"0.1", "", "", true},
      {"99.9", "", "", true},      {"1.9", "2.0", "", false},   {"2.0", "1.0", "3.0", true},
      {"3.0.0", "1.0", "3", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VersionUtils::IsValidVersion(c.version, c.min, c.max), c.valid)
        << c.version << " in [" << c.min << ", " << c.max << "]";
}

TEST(VersionUtilsTest, MalformedTexts) {
  // Covers letters, empty parts at the start, middle and end, a number too large for 32 bits, and
  // a leading space.
  for (const char* text : {"1.2b", "1..2", "1.", ".1", "a", "1.2.99999999999", " 1"}) {
    try {
      VersionUtils::GetVersionIntValues(text);
      // Records the failure without leaving the test, so the remaining texts are still tried.
      ADD_FAILURE() << "no exception for '" << text << "'";
    } catch (const Engyn::FormatError& e) {
      EXPECT_EQ(std::string(e.what()),
                "The version '" + std::string(text) + "' is not a dotted list of numbers");
    }
    EXPECT_THROW(VersionUtils::CompareVersions("1.0", text), Engyn::FormatError);
  }
  // Parsing and comparing throw on malformed text, but the range check answers false, whether the
  // version or one of its bounds is unreadable.
  EXPECT_FALSE(VersionUtils::IsValidVersion("1.2b", "", ""));
  EXPECT_FALSE(VersionUtils::IsValidVersion("1.2", "1.x", ""));
  EXPECT_FALSE(VersionUtils::IsValidVersion("1.2", "", "2..0"))
      << "an unreadable bound turns the feature off";
}

TEST(QPEconomyTest, Tables) {
  EXPECT_EQ(QPEconomy::GetConfigKeyForReward(Reward::FacebookConnectReward), "facebook_connect_reward");
  EXPECT_EQ(QPEconomy::GetConfigKeyForReward(Reward::InviteFriendReward), "invite_friend_reward");
  EXPECT_EQ(QPEconomy::GetConfigKeyForReward(Reward::VideoAdReward), "videoads_pull_reward");
  EXPECT_EQ(QPEconomy::GetTrackCategoryForReward(Reward::FacebookConnectReward), "facebook_login");
  // This kind has a configuration key but no tracking category, so an empty category is a valid
  // answer and doesn't mean the kind is unknown.
  EXPECT_EQ(QPEconomy::GetTrackCategoryForReward(Reward::InviteFriendReward), "");
  EXPECT_EQ(QPEconomy::GetTrackCategoryForReward(Reward::VideoAdReward), "rewarded_video_ad");
  EXPECT_EQ(QPEconomy::GetConfigKeyForReward(static_cast<Reward>(9)), "");
}

class EconomyManagerTest : public RootFixture {
 protected:
  // Wraps the given economy object in the surrounding "globals" structure and parses it into the
  // same model each time, so a test can reconfigure while the manager is already in use.
  void Configure(std::string_view economy) {
    ConfigParser(config, nullptr, nullptr, nullptr, nullptr)
        .Parse(Lanternfold::Attributes::JsonAttrParser().ParseString(
            "{\"globals\": {\"economy\": " + std::string(economy) + "}}"));
  }
  std::shared_ptr<ConfigModel> config = std::make_shared<ConfigModel>();
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  // Must stay below the two members it is built from, since members are initialised in the order
  // of their declaration.
  EconomyManager economy{config, player};
};

// The first request fixes the reward at 50 gold, so the later 999 must not show. Asking only after
// the second configuration would give a different result.
TEST_F(EconomyManagerTest, RewardsAreReadOnceForTheRun) {
  Configure(R"({"facebook_connect_reward": {"gold": 50}})");
  ResourcePool reward;
  ASSERT_TRUE(economy.TryGetReward(Reward::FacebookConnectReward, reward));
  EXPECT_EQ(reward.ToString(), "[ResourcePool: gold=50]");
  Configure(R"({"facebook_connect_reward": {"gold": 999}})");
  EXPECT_EQ(economy.GetGoldRewardAmount(Reward::FacebookConnectReward), "+50")
      << "a later configuration changes nothing";
}

// A failed lookup leaves the caller's pool as it was and isn't remembered, so the kind becomes
// available once a later configuration has it. An empty text means no reward at all, while "+0"
// means a reward without gold.
TEST_F(EconomyManagerTest, AKindTheTabLacksHasNoRewardAndIsNotKept) {
  Configure("{}");
  ResourcePool reward{{"untouched", 1}};
  EXPECT_FALSE(economy.TryGetReward(Reward::VideoAdReward, reward));
  EXPECT_EQ(reward.ToString(), "[ResourcePool: untouched=1]");
  EXPECT_EQ(economy.GetGoldRewardAmount(Reward::VideoAdReward), "");
  EXPECT_FALSE(economy.ApplyReward(Reward::VideoAdReward));
  Configure(R"({"videoads_pull_reward": {"select_power_up": 1}})");
  EXPECT_EQ(economy.GetGoldRewardAmount(Reward::VideoAdReward), "+0")
      << "read once it exists; no gold reads +0";
}

TEST_F(EconomyManagerTest, CreditsWithTheKindsTrackingCategory) {
  InstallRoot();
  StartRoot();
  Configure(R"({"invite_friend_reward": {"gold": 20, "star": 1}, "facebook_connect_reward": {"gold": 5}})");
  EXPECT_TRUE(economy.ApplyReward(Reward::InviteFriendReward));
  EXPECT_TRUE(economy.ApplyReward(Reward::FacebookConnectReward));
  EXPECT_EQ(player->Resources().ToString(), "[ResourcePool: gold=25, star=1]");
  std::vector<std::string> categories;
  for (const auto& d : tracked) categories.push_back(d.Resource + ":" + d.Category);
  // Each credited resource gives its own record, in the order of the credits. The invitation's two
  // carry an empty category, and the gold adds up to 20 + 5 = 25.
  EXPECT_EQ(categories, (std::vector<std::string>{"gold:", "star:", "gold:facebook_login"}));
}

TEST_F(EconomyManagerTest, ANegativeConfiguredAmountIsAConfigurationFault) {
  Configure(R"({"facebook_connect_reward": {"gold": -5}})");
  ResourcePool reward;
  // The configuration step accepts the -5; the exception comes only when the reward is first read.
  // It throws rather than returning false, which would look like a kind that isn't configured.
  EXPECT_THROW(static_cast<void>(economy.TryGetReward(Reward::FacebookConnectReward, reward)),
               Engyn::Exception);
}

}  // namespace
}  // namespace ModelTest
