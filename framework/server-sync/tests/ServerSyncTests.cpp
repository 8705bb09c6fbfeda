#include <gtest/gtest.h>

#include "framework/server-sync/EmptyEventTracker.hpp"
#include "framework/server-sync/FakeCommandQueue.hpp"

namespace {

using namespace Lanternfold::ServerSync;

// The numbers travel in popup signatures ("queue-4", "track-2").
TEST(ServerSyncTest, ErrorTypeNumbersAndNames) {
  EXPECT_EQ(static_cast<int>(CommandQueueErrorType::OutOfSync), 4);
  EXPECT_EQ(static_cast<int>(CommandQueueErrorType::ClockChange), 6);
  EXPECT_EQ(static_cast<int>(EventTrackerErrorType::SessionLost), 2);
  EXPECT_EQ(ToString(CommandQueueErrorType::SessionLost), "SessionLost");
  EXPECT_EQ(ToString(EventTrackerErrorType::Exception), "Exception");
}

TEST(ServerSyncTest, GeneralErrorsReachTheirListeners) {
  FakeCommandQueue queue;
  std::vector<std::string> seen;
  queue.GeneralError().Add([&](CommandQueueErrorType type, const Lanternfold::Base::Error& err) {
    seen.push_back(ToString(type) + ":" + err.Msg);
    queue.Stop();
  });
  queue.GeneralError().Raise(CommandQueueErrorType::OutOfSync,
                             Lanternfold::Base::Error("Too much time passed without sync."));
  EXPECT_EQ(seen, std::vector<std::string>{"OutOfSync:Too much time passed without sync."});
  EXPECT_EQ(queue.StopCalls, 1);
  // The empty tracker keeps subscribers and raises nothing by itself.
  EmptyEventTracker tracker;
  tracker.GeneralError().Add([](EventTrackerErrorType, const Lanternfold::Base::Error&) {});
  EXPECT_EQ(tracker.GeneralError().Count(), 1u);
  EXPECT_NO_THROW(tracker.Stop());
}

}  // namespace
