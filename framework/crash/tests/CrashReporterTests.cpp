/*
 * Checks the two reporters that send nothing to a back end: the empty one, which keeps flags and
 * calls back at once, and the fake one, whose answers a test can hold and release.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/crash/FakeCrashReporter.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using namespace Lanternfold::Crash;

TEST(EmptyCrashReporterTest, FlagsAndTheBeforeLoginSend) {
  EmptyCrashReporter reporter;
  EXPECT_FALSE(reporter.ErrorLogActive());
  EXPECT_FALSE(reporter.IsEnabled());
  reporter.Enable();
  EXPECT_TRUE(reporter.IsEnabled());
  EXPECT_TRUE(reporter.WasEnabled());
  // Dispose clears WasEnabled as well as IsEnabled.
  reporter.Dispose();
  EXPECT_FALSE(reporter.IsEnabled());
  EXPECT_FALSE(reporter.WasEnabled());
  int calls = 0;
  reporter.SendCrashesBeforeLogin([&] { ++calls; });
  // The callback has run by the time the call returns, so a login waiting on it goes on.
  EXPECT_EQ(calls, 1);
  EXPECT_NO_THROW(reporter.SendCrashesBeforeLogin(nullptr));
  EXPECT_THROW(reporter.ForceCrash(), Engyn::NullReferenceError);
}

TEST(FakeCrashReporterTest, HeldSendsFinishInOrderAndHandledExceptionsAreKept) {
  FakeCrashReporter reporter;
  // With this off, callbacks queue up until FinishSendCrashes.
  reporter.AnswerAtOnce = false;
  std::vector<int> order;
  reporter.SendCrashesBeforeLogin([&] { order.push_back(1); });
  reporter.SendCrashesBeforeLogin([&] { order.push_back(2); });
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(reporter.PendingSends(), 2u);
  reporter.FinishSendCrashes();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  reporter.ReportHandledException(std::runtime_error("listener failed"));
  ASSERT_EQ(reporter.HandledExceptions.size(), 1u);
  // Kept as text that contains what().
  EXPECT_NE(reporter.HandledExceptions[0].find("listener failed"), std::string::npos);
}

}  // namespace
