#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engyn/core/Debug.hpp"

namespace {

using Engyn::Debug;
using Engyn::LogEntry;
using Engyn::LogType;

struct ListSink final : Engyn::ILogSink {
  std::mutex mutex;
  std::vector<std::string> lines;
  void Write(const LogEntry& e) override {
    std::lock_guard lock(mutex);
    lines.push_back(e.message);
  }
};

struct DebugTest : ::testing::Test {
  std::shared_ptr<ListSink> sink = std::make_shared<ListSink>();
  std::shared_ptr<Engyn::ILogSink> previous = Debug::SetSink(sink);
  ~DebugTest() override {
    Debug::LogMessageReceived().Clear();
    Debug::SetSink(previous);
  }
};

// A handler that logs must not hang the process, and its entry reaches the sink without
// raising the event again.
TEST_F(DebugTest, AHandlerThatLogsReachesTheSinkWithoutRecursion) {
  std::vector<std::string> raised;
  auto sub = Debug::LogMessageReceived().Subscribe(
      [&](const std::string& message, const std::string&, LogType type) {
        raised.push_back(message);
        Debug::LogWarning("seen: " + message);
        EXPECT_EQ(type, LogType::Error);
      });
  Debug::LogError("outer");
  EXPECT_EQ(raised, std::vector<std::string>{"outer"});
  EXPECT_EQ(sink->lines, (std::vector<std::string>{"outer", "seen: outer"}));

  // Outside a handler the next entry raises again.
  Debug::LogError("next");
  EXPECT_EQ(raised, (std::vector<std::string>{"outer", "next"}));
}

// Subscribing and unsubscribing while another thread logs (the race shows under the
// sanitizer presets).
TEST_F(DebugTest, SubscribingWhileAnotherThreadLogs) {
  std::atomic<bool> stop{false};
  std::atomic<int> seen{0};
  std::thread logger([&] {
    while (!stop.load()) Debug::Log("tick");
  });
  for (int i = 0; i < 2000; ++i) {
    Engyn::Action<const std::string&, const std::string&, LogType> handler =
        [&seen](const std::string&, const std::string&, LogType) { seen.fetch_add(1); };
    Debug::LogMessageReceived() += handler;
    auto sub = Debug::LogMessageReceived().Subscribe(handler);
    Debug::LogMessageReceived() -= handler;
  }
  stop = true;
  logger.join();
  EXPECT_TRUE(Debug::LogMessageReceived().Empty());
}

}  // namespace
