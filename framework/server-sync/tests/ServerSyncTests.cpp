/*
 * Pins chosen numbers and names of the queue and tracker error types, so that inserting,
 * reordering or renaming an enumerator fails here rather than quietly changing what is built from
 * them.
 */
#include <gtest/gtest.h>

#include "framework/server-sync/EmptyEventTracker.hpp"
#include "framework/server-sync/ICommandQueue.hpp"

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

}  // namespace
