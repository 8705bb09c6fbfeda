#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/utils/TimeUtils.hpp"
#include "game/shell/QPUtils.hpp"

namespace {

using Lanternfold::Utils::TimeUtils;

TEST(QPUtilsTest, DurationsShowTheTwoLargestUnits) {
  TimeUtils::DayLocalized = "day";
  TimeUtils::DaysLocalized = "days";
  TimeUtils::HourLocalized = "h";
  TimeUtils::MinLocalized = "m";
  TimeUtils::SecLocalized = "s";
  struct Case {
    int64_t seconds;
    const char* text;
  };
  const std::vector<Case> cases = {
      {2 * 86400 + 5 * 3600 + 59, "2 days 5 h"},
      {86400, "1 day 0 h"},
      {86399, "23 h 59 m"},
      {3600, "1 h 0 m"},
      {3599, "59 m 59 s"},
      {59, "59 s"},
      {0, "0 s"},
  };
  for (const auto& c : cases) EXPECT_EQ(QPUtils::GetLocalizedTimeWithTypes(c.seconds), c.text) << c.seconds;
}

}  // namespace
