/*
 * Checks hashing, seeded random numbers, generated ids, mailto links and the type cache against
 * exact values, ranges or formats. RandomUtils works on the generator state that Engyn::Random
 * shares across the program, so the RandomUtilsTest fixture saves that state before each test and
 * puts it back afterwards. ScopedClock and ScopedApp likewise put a fake clock and an app in place
 * for the length of a scope.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/utils/CryptographyUtils.hpp"
#include "framework/utils/EmailUtils.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "framework/utils/TypeCache.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Random.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace {

using Lanternfold::Utils::CryptographyUtils;
using Lanternfold::Utils::RandomUtils;

TEST(CryptographyUtils, HashCombineExactValues) {
  // As a static_assert this also requires HashCombine to be usable at compile time.
  static_assert(CryptographyUtils::HashCombine(0, 0) == 0x1CFAA2DB);
  // The first argument adds itself shifted left by 6 and shifted right by 2, here 64 and 0. For -1
  // below these are -64 and -1: -1 ^ (486187739 - 65) = -486187675.
  EXPECT_EQ(CryptographyUtils::HashCombine(1, 0), 1 ^ (64 + 0x1CFAA2DB));
  // Wraps at 32 bits, and the right shift of a negative value keeps the sign.
  EXPECT_EQ(CryptographyUtils::HashCombine(-1, 0), -486187675);
  EXPECT_EQ(CryptographyUtils::HashCombine(0x7FFFFFFF, 0x7FFFFFFF), -1023058586);
  EXPECT_EQ(CryptographyUtils::HashCombine(123456, -987654), 493189925);
}

TEST(CryptographyUtils, Sha256OfUtf16Text) {
  EXPECT_EQ(CryptographyUtils::GetHashSha256("abc"),
            "13e22856-7e8249fc-e53337f2-5d7970de-3bd68ab2-653424c7-b8f9fd05-e33caedf");
  // 64 hex digits and the 7 dashes between eight groups of eight make 71.
  EXPECT_EQ(CryptographyUtils::GetHashSha256("").size(), 71u);
}

class RandomUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override { _saved = Engyn::Random::GetState(); }
  void TearDown() override { Engyn::Random::SetState(_saved); }
  Engyn::Random::State _saved;
};

TEST_F(RandomUtilsTest, UserIdIsTheTimestampAboveThirtyOneRandomBits) {
  constexpr int64_t seconds = 1'767'225'600;  // 2026-01-01 UTC
  Engyn::Testing::ScopedClock clock(std::make_shared<Engyn::FakeClock>(
      Engyn::Clock::UnixEpochTicks + seconds * Engyn::Clock::TicksPerSecond));
  ASSERT_EQ(Lanternfold::Utils::TimeUtils::Timestamp(), seconds);
  // The same seed is set twice: the first draw reveals the random bits that GenerateUserId will
  // take after the second.
  RandomUtils::InitState(99);
  const uint32_t drawn = RandomUtils::GenerateUint();
  RandomUtils::InitState(99);
  const uint64_t id = RandomUtils::GenerateUserId();
  // The timestamp fills 31 bits, so the shifted id needs 62. A shift done in 32 bits would lose
  // the upper part.
  EXPECT_EQ(id >> 31, static_cast<uint64_t>(seconds)) << "no bit of the timestamp is lost past 32 bits";
  EXPECT_EQ(id & 0x7FFFFFFFu, drawn & 0x7FFFFFFFu);
  EXPECT_EQ(id, (static_cast<uint64_t>(seconds) << 31) | (drawn & 0x7FFFFFFFu));
}

TEST_F(RandomUtilsTest, FixedSeedGivesFixedSequenceAndRestoredStateContinuesIt) {
  // Mixes bounded and full-width draws. int64_t holds both an int and a uint32_t without changing
  // the value.
  auto draw = [] {
    std::vector<int64_t> v;
    for (int i = 0; i < 5; ++i) v.push_back(RandomUtils::Range(0, 1000));
    v.push_back(RandomUtils::GenerateUint());
    return v;
  };
  RandomUtils::InitState(42);
  std::vector<int64_t> first = draw();
  RandomUtils::InitState(42);
  EXPECT_EQ(draw(), first);
  RandomUtils::InitState(43);
  EXPECT_NE(draw(), first);

  RandomUtils::InitState(7);
  draw();
  // Taken after some draws, so restoring it must resume the sequence in the middle and not at the
  // seed.
  Engyn::Random::State mid = RandomUtils::GetState();
  std::vector<int64_t> continued = draw();
  RandomUtils::SetState(mid);
  EXPECT_EQ(draw(), continued);
}

TEST_F(RandomUtilsTest, RangesKeepTheirEnds) {
  RandomUtils::InitState(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    // The int range leaves out its upper end, so only -2 to 2 can come up, five values. The float
    // range below may reach its upper end.
    int v = RandomUtils::Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
    float f = RandomUtils::Range(0.5f, 1.5f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 1.5f);
  }
  EXPECT_EQ(seen.size(), 5u);
  // An empty range gives its lower bound instead of failing.
  EXPECT_EQ(RandomUtils::Range(4, 4), 4);
}

TEST_F(RandomUtilsTest, UuidsAreVersion4AndIndependentOfTheGameSeed) {
  auto isHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    // Ids that depended on the game seed would repeat in each round, and the set at the end would
    // hold far fewer than 200.
    RandomUtils::InitState(5);  // the same game seed every time
    std::string id = i % 2 ? RandomUtils::GetUuid() : RandomUtils::GenerateSecurityToken();
    ASSERT_EQ(id.size(), 36u);
    for (size_t p = 0; p < id.size(); ++p) {
      if (p == 8 || p == 13 || p == 18 || p == 23)
        ASSERT_EQ(id[p], '-') << id;
      else
        ASSERT_TRUE(isHex(id[p])) << id;
    }
    // In a UUID the digit at index 14 is the version, and the one at index 19 carries the variant,
    // which is 8, 9, a or b.
    EXPECT_EQ(id[14], '4') << id;
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 200u);
  // The "N" format drops the four dashes: 36 - 4 = 32.
  EXPECT_EQ(RandomUtils::GetUuid("N").size(), 32u);
  std::string braced = RandomUtils::GetUuid("b");
  EXPECT_EQ(braced.front(), '{');
  EXPECT_EQ(braced.back(), '}');
  EXPECT_EQ(RandomUtils::GenerateClientToken().size(), 36u);
  EXPECT_THROW(RandomUtils::GetUuid("X"), Engyn::FormatError);
}

TEST(EmailUtils, EscapesAndOpensAMailtoLink) {
  using Lanternfold::Utils::EmailUtils;
  // A space becomes %20 and not a plus sign, and a real plus is escaped, so the two cannot be
  // mixed up.
  EXPECT_EQ(EmailUtils::EscapeUrl("Hi there+you & me?"), "Hi%20there%2Byou%20%26%20me%3F");
  auto app = std::make_shared<Engyn::App>();
  {
    Engyn::Testing::ScopedApp scope(app);
    EmailUtils::SendEmail("help@example.org", "Level 5", "a b");
  }
  // The shared_ptr keeps the app alive after the scope ends, so its record can still be read.
  ASSERT_EQ(app->OpenedUrls().size(), 1u);
  EXPECT_EQ(app->OpenedUrls()[0], "mailto:help@example.org?subject=Level%205&body=a%20b");
}

struct CachedThing : Engyn::Object {};

TEST(TypeCache, FindsRegisteredTypesByNameAndModule) {
  using Lanternfold::Utils::TypeCache;
  Engyn::TypeRegistry::Add<CachedThing>("orlath-tests");
  TypeCache cache;
  const Engyn::TypeInfo& info = Engyn::TypeOf<CachedThing>();
  EXPECT_EQ(cache.GetType(info.FullName()), &info);
  EXPECT_EQ(cache.GetType("NoSuchType"), nullptr);
  const Engyn::TypeInfo* found = nullptr;
  // The name is right but the module is not, so the lookup must fail.
  EXPECT_FALSE(cache.TryStoreType(info.FullName(), found, "other-module"));
  EXPECT_TRUE(cache.TryStoreType(info.FullName(), found, "orlath-tests"));
  EXPECT_EQ(found, &info);
  EXPECT_EQ(&Lanternfold::Utils::TypeCacheSingleton::GetInstance(),
            &Lanternfold::Utils::TypeCacheSingleton::GetInstance());
}

}  // namespace
