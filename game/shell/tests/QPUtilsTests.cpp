/*
 * Checks small helpers that mostly turn one value into another: durations and clocks into text,
 * text into enum values, number lists into colours, random draws into choices. Most tests walk a
 * table of inputs and expected results, with the edge cases beside the plain ones. Little is
 * shared between them, but the unit names for durations and the random generator are global, so
 * tests set them before use. Failures are checked as closely as successes: what the output holds
 * afterwards, and whether an error was logged or thrown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "framework/utils/StringUtils.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/board/WordRules.hpp"
#include "game/model/ColorHelper.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ProportionValue.hpp"
#include "game/model/QPMathUtils.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/shell/ColorParser.hpp"
#include "game/shell/RewardValidators.hpp"
#include "game/shell/ScreenShotFile.hpp"
#include "platform/engyn/core/Random.hpp"

namespace {

using Lanternfold::Utils::TimeUtils;

TEST(QPUtilsTest, DurationsShowTheTwoLargestUnits) {
  // The unit names are global, so they are set here to make the texts independent of any language
  // loaded elsewhere. Only the day has a plural.
  TimeUtils::DayLocalized = "day";
  TimeUtils::DaysLocalized = "days";
  TimeUtils::HourLocalized = "h";
  TimeUtils::MinLocalized = "m";
  TimeUtils::SecLocalized = "s";
  struct Case {
    int64_t seconds;
    const char* text;
  };
  // Only the largest unit and the one right below it are shown, even when the second is 0. In the
  // first case the 59 seconds vanish and no minutes appear; nothing is rounded up, so 86399 stays
  // at 23 h 59 m.
  const std::vector<Case> cases = {
      {2 * 86400 + 5 * 3600 + 59, "2 days 5 h"},
      {86400, "1 day 0 h"},
      {86399, "23 h 59 m"},
      {3600, "1 h 0 m"},
      {3599, "59 m 59 s"},
      {59, "59 s"},
      {0, "0 s"},
  };
  for (const auto& c : cases) EXPECT_EQ(DateUtils::GetLocalizedTimeWithTypes(c.seconds), c.text) << c.seconds;
}

}  // namespace

namespace {

using Lanternfold::Attributes::AttrList;
using Lanternfold::Attributes::JsonAttrParser;
using Result = WordValidationResult;

TEST(QPUtilsTest, ClockTextsAndPlaceholderCounts) {
  struct Case {
    int64_t seconds;
    bool cut;
    const char* text;
  };
  // The flag cuts leading units that are zero: 65 s become 01:05 and 5 s just 05. Seconds always
  // remain, so 0 still gives 00.
  const Case clocks[] = {
      {3725, false, "01:02:05"},  {65, true, "01:05"},          {5, true, "05"},
      {90000, false, "25:00:00"}, {0, false, "00:00:00"},       {0, true, "00"},
      {3600, true, "01:00:00"},   {360000, false, "100:00:00"},  // the hours never wrap
  };
  for (const auto& c : clocks) EXPECT_EQ(DateUtils::GetLocalizedTime(c.seconds, c.cut), c.text) << c.seconds;

  struct Pattern {
    const char* pattern;
    int count;
  };
  // Counts places and not different numbers, so {0}{0} gives 2. Doubled braces are literal text:
  // {{2}} adds nothing, while {{{0}}} is one placeholder between literal braces. A name, an empty
  // pair or an unclosed brace doesn't count.
  const Pattern patterns[] = {
      {"{0} {1:N0} {{2}}", 2}, {"", 0}, {"{0}{0}", 2}, {"{x} {} {3", 0}, {"{{{0}}}", 1}, {"a {12:00.0} b", 1},
  };
  for (const auto& p : patterns)
    EXPECT_EQ(Lanternfold::Utils::StringUtils::StringParameters(p.pattern), p.count) << p.pattern;

  EXPECT_EQ(ScreenShotFile::GetScreenShotPath(false), "ScreenShot_0.png") << "no player bound";

  // The result takes the sign of the divisor, unlike the % operator, which gives -1 here. That
  // makes it fit for wrapping an index backwards.
  EXPECT_EQ(QPMathUtils::MathMod(-1, 7), 6);
  EXPECT_EQ(QPMathUtils::MathMod(13, 7), 6);
  EXPECT_EQ(QPMathUtils::MathMod(int64_t{-14}, int64_t{7}), 0);
}

// Names ignore case; a number counts only as the value of a declared member; everything else is
// false, logged with the type's full name unless the text is empty.
TEST(QPUtilsTest, EnumTextsParseByNameOrDeclaredNumber) {
  struct Case {
    const char* text;
    bool parsed;
    Result value;
    bool logged;
  };
  const Case cases[] = {
      {"inboard", true, Result::InBoard, false}, {"", false, Result::NO_RESULT, false},
      {"Nope", false, Result::NO_RESULT, true},  {"3", true, Result::InBoardAlready, false},
      {"42", false, Result::NO_RESULT, true},    {"-1", false, Result::NO_RESULT, true},
      {"3x", false, Result::NO_RESULT, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A new capture for each case, so the error count belongs to this text alone.
    ModelTest::ScopedLogCapture log;
    Result value = Result::NO_RESULT;
    EXPECT_EQ(Lanternfold::Utils::TryParseEnum(value, c.text), c.parsed);
    EXPECT_EQ(value, c.value);
    // Stops the test on a wrong count, since the next check reads the first error.
    ASSERT_EQ(log.log->Errors.size(), c.logged ? 1u : 0u);
    if (c.logged) {
      EXPECT_EQ(log.log->Errors[0], std::string("TryParseEnum<WordValidationResult>() --> Exception: "
                                                "ArgumentError: Requested value '") +
                                        c.text + "' was not found. String Value [" + c.text + "] ");
    }
  }
}

TEST(QPUtilsTest, ChoosesByProportionWithRoundingSlack) {
  using P = ProportionValue<int>;
  const std::vector<P> halves = {P::Create(0.5, 1), P::Create(0.5, 2)};
  // The draw is compared with a running sum and must lie below it: 0.4999 is under 0.5 and picks
  // the first, while 0.5 itself already belongs to the second.
  EXPECT_EQ(P::ChooseWith(halves, 0.4999), 1);
  EXPECT_EQ(P::ChooseWith(halves, 0.5), 2);
  const std::vector<P> thirds = {P::Create(0.3333333, 1), P::Create(0.3333333, 2), P::Create(0.3333333, 3)};
  EXPECT_EQ(P::ChooseWith(thirds, 0.5), 2);
  // 0.9999999 in all: a draw above it is 1e-7 short, more than rounding explains.
  EXPECT_THROW(P::ChooseWith(thirds, 0.99999995), Engyn::InvalidOperationError);
  // The sum is 1 - 1e-12 and the draw lies 5e-13 above it, close enough to count as rounding. The
  // fallback skips the last entry because its share is 0, and an entry without a share must never
  // be chosen.
  const std::vector<P> nearlyWhole = {P::Create(0.7, 1), P::Create(0.3 - 1e-12, 2), P::Create(0, 3)};
  EXPECT_EQ(P::ChooseWith(nearlyWhole, 0.9999999999995), 2)
      << "short of 1 by rounding only: the last positive";
  // The shared generator is the engine's seedable one.
  Engyn::Random::InitState(5);
  // The same seed must give the same choice, which holds only if the draw comes from the generator
  // seeded above.
  const int first = P::ChooseByRandom(halves);
  Engyn::Random::InitState(5);
  EXPECT_EQ(P::ChooseByRandom(halves), first);
}

TEST(QPUtilsTest, ColoursReadFromListsOfNumbers) {
  struct Case {
    const char* json;
    bool read;
    Engyn::Color color;
  };
  // Three numbers are enough, and the missing alpha then reads as 0, not 1. Anything that is no
  // list, or an empty one, is refused and gives white.
  const Case cases[] = {
      {"[1, 0, 0]", true, {1, 0, 0, 0}},    {"[0.5, 0.25, 1, 0.75]", true, {0.5f, 0.25f, 1, 0.75f}},
      {"[]", false, Engyn::Color::white()}, {"\"red\"", false, Engyn::Color::white()},
      {"7", false, Engyn::Color::white()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // Starts from a colour that no case expects, so a refused input must really write white and
    // not just leave the output alone.
    Engyn::Color color{0.1f, 0.1f, 0.1f, 0.1f};
    EXPECT_EQ(ColorParser::DeserializeColor(JsonAttrParser().ParseString(c.json), color), c.read);
    EXPECT_EQ(color, c.color);
  }
  Engyn::Color back;
  const Engyn::Color green = ColorHelper::ColorBasicGreen;
  // Writing and reading back must give the very same colour, alpha included, which is why four
  // numbers are written.
  EXPECT_TRUE(ColorParser::DeserializeColor(ColorParser::SerializeColor(green), back));
  EXPECT_EQ(back, green);
  EXPECT_EQ(ColorParser::SerializeColor(green)->Count(), 4);
  EXPECT_NEAR(green.g * 255.f, 193.f, 1e-3f);
}

TEST(QPUtilsTest, NoAdsRewardsAreRefusedToPlayersWhoHaveThem) {
  ModelTest::ScopedLogCapture log;
  auto player = std::make_shared<PlayerModel>();
  const ResourcePool noAds{{"gold", 10}, {"no_ads", 1}};
  const ResourcePool gold{{"gold", 10}};
  EXPECT_TRUE(RewardValidators::ValidateReward(noAds, player.get())) << "none held";
  // Time-limited ad removal counts like the permanent one, so a reward holding no_ads is refused
  // even though its gold would be fine alone.
  player->Resources().Set("timed_no_ads", 60);
  EXPECT_FALSE(RewardValidators::ValidateReward(noAds, player.get())) << "held for a while";
  EXPECT_TRUE(RewardValidators::ValidateReward(gold, player.get()));
  EXPECT_EQ(RewardValidators::All().size(), 1u);
}

}  // namespace
