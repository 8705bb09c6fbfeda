/*
 * Checks where messages given to the static Log calls end up, and how two log sources turn
 * platform output into typed messages. The LogTest fixture captures the console and puts the
 * default sinks back after each test, because the sinks are shared by the whole process. Recorder
 * stands in for an installed logger, so a test can compare what reached it with what reached the
 * console. The LogSources tests need no fixture: they register a handler on a source, feed it and
 * compare what the handler was given.
 */
#include "framework/base/Log.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/base/EngynLogSource.hpp"
#include "framework/base/LogcatLogSource.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"

namespace {

using Lanternfold::Base::Log;

// Takes both logger and breadcrumb calls into one list, so a test sees their order relative to
// each other. The prefix tells which method was called, and the text is copied because a
// string_view does not own it.
struct Recorder : Log::ILogger, Log::IBreadcrumbLogger {
  std::vector<std::string> lines;
  void Log(std::string_view m, const Engyn::Object*) override { lines.push_back("log " + std::string(m)); }
  void LogWarning(std::string_view m, const Engyn::Object*) override {
    lines.push_back("warning " + std::string(m));
  }
  void LogError(std::string_view m, const Engyn::Object*) override {
    lines.push_back("error " + std::string(m));
  }
  void LogException(const std::exception& e, const Engyn::Object*) override {
    lines.push_back(std::string("exception ") + e.what());
  }
  void Leave(std::string_view m) override { lines.push_back("crumb " + std::string(m)); }
};

// Keeps lines and contexts in step: entry i of both comes from the same Write. The context
// pointers are kept for comparison only and are not dereferenced.
struct ConsoleCapture : Engyn::ILogSink {
  std::vector<std::string> lines;
  std::vector<const Engyn::Object*> contexts;
  void Write(const Engyn::LogEntry& e) override {
    lines.push_back(std::string(Engyn::LogTypeName(e.type)) + " " + e.message);
    contexts.push_back(e.context);
  }
};

class LogTest : public testing::Test {
 protected:
  // The sinks are static, so a recorder left installed would receive the messages of the next
  // test.
  void TearDown() override {
    Log::SetLogger(nullptr);
    Log::SetBreadcrumbLogger(nullptr);
  }
  // Must be declared before _consoleScope: members are built in declaration order, and the scope
  // is built from this pointer.
  std::shared_ptr<ConsoleCapture> console = std::make_shared<ConsoleCapture>();

 private:
  Engyn::Testing::ScopedLogSink _consoleScope{console};
};

TEST_F(LogTest, TaggedFormKeepsBracesOfTheMessage) {
  EXPECT_EQ(Log::Tagged("Http", "sent {0} of {1}"), "[Http] sent {0} of {1}");
  // An empty tag still gets its brackets and the space after them.
  EXPECT_EQ(Log::Tagged("", ""), "[] ");
  auto recorder = std::make_shared<Recorder>();
  Log::SetLogger(recorder);
  Log::e("Http", "failed {0}");
  Log::e("plain");
  // A callable is run to build the message, and the tag is put before its result.
  Log::e("Lazy", [] { return std::string("built"); });
  EXPECT_EQ(recorder->lines,
            (std::vector<std::string>{"error [Http] failed {0}", "error plain", "error [Lazy] built"}));
}

// Runs in three phases: default sinks, recorder installed, sinks reset to null. Messages of the
// middle phase must be missing from the console, so "two" appears only in the recorder. A
// breadcrumb without its own logger reaches the console as a plain Log line.
TEST_F(LogTest, DefaultSinkIsTheConsoleAndNullRestoresIt) {
  Log::e("Tag", "one");
  Log::x(Engyn::InvalidOperationError("bad"));
  Log::b("crumb");
  auto recorder = std::make_shared<Recorder>();
  Log::SetLogger(recorder);
  Log::SetBreadcrumbLogger(recorder);
  Log::e("two");
  Log::b("crumb two");
  Log::SetLogger(nullptr);
  Log::SetBreadcrumbLogger(nullptr);
  Log::e("three");
  EXPECT_EQ(console->lines,
            (std::vector<std::string>{"Error [Tag] one", "Exception InvalidOperationError: bad", "Log crumb",
                                      "Error three"}));
  EXPECT_EQ(recorder->lines, (std::vector<std::string>{"error two", "crumb crumb two"}));
}

// Both lines are written either way; a context that is not an EngineObject arrives as null.
TEST_F(LogTest, ConsoleTakesOnlyEngineObjectsAsContext) {
  auto engineObject = std::make_shared<Engyn::EngineObject>();
  Engyn::Object plain;
  Log::e("with engine object", engineObject.get());
  Log::e("with plain object", &plain);
  EXPECT_EQ(console->contexts, (std::vector<const Engyn::Object*>{engineObject.get(), nullptr}));
}

// Sinks swapped while other threads log: every message reaches one of the sinks, none is lost
// or torn (run under the sanitizer presets to see races).
TEST_F(LogTest, SinkSwapWhileOtherThreadsLog) {
  // The count lives outside the logger, because each swap replaces the instance and the total must
  // add up across all of them. It is atomic since four threads log at once.
  struct Counting : Log::ILogger {
    std::atomic<int>* total;
    explicit Counting(std::atomic<int>* t) : total(t) {}
    void Log(std::string_view, const Engyn::Object*) override {}
    void LogWarning(std::string_view, const Engyn::Object*) override {}
    void LogError(std::string_view m, const Engyn::Object*) override {
      if (m == "[T] m") ++*total;
    }
    void LogException(const std::exception&, const Engyn::Object*) override {}
  };
  std::atomic<int> total{0};
  constexpr int kThreads = 4, kPerThread = 2000, kSwaps = 500;
  // Installed before the threads start; otherwise their first messages would go to the console and
  // be missing from the total.
  Log::SetLogger(std::make_shared<Counting>(&total));
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([] {
      for (int i = 0; i < kPerThread; ++i) Log::e("T", "m");
    });
  for (int i = 0; i < kSwaps; ++i) Log::SetLogger(std::make_shared<Counting>(&total));
  // Joined before the total is read: 4 threads with 2000 messages each must give 8000, whichever
  // instance took them.
  for (auto& th : threads) th.join();
  EXPECT_EQ(total.load(), kThreads * kPerThread);
}

TEST(LogSources, LogcatLevelsAndMarkers) {
  // Pinned to the length the source uses, so the level letter of each full line below sits at
  // index 31.
  const std::string header = "01-02 03:04:05.678  1234  5678 ";  // 31 characters before the letter
  ASSERT_EQ(header.size(), Lanternfold::Base::LogcatLogSource::LogMessageHeaderLength);
  struct Case {
    std::string line;
    Engyn::LogType type;
  };
  // F counts as an error like E, and the unlisted letter A falls back to Log. The last two lines
  // have no character at index 31, one being 20 long and the other exactly 31, and must also give
  // Log.
  const Case cases[] = {
      {header + "W tag: text", Engyn::LogType::Warning}, {header + "F tag: text", Engyn::LogType::Error},
      {header + "E tag: text", Engyn::LogType::Error},   {header + "A tag: text", Engyn::LogType::Log},
      {std::string(20, 'E'), Engyn::LogType::Log},       {header, Engyn::LogType::Log},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Lanternfold::Base::LogcatLogSource::GetLogType(c.line), c.type) << c.line;

  Lanternfold::Base::LogcatLogSource source;
  std::vector<std::pair<std::string, Engyn::LogType>> got;
  // Sent before a handler is registered, so it must be missing from the result: early messages are
  // not kept for later delivery.
  source.ListenerDelegate().onLogReceived("dropped", 'e');
  source.RegisterMessageHandler(
      [&](const std::string& m, const std::optional<std::string>& stack, Engyn::LogType t) {
        EXPECT_FALSE(stack.has_value());
        got.emplace_back(m, t);
      });
  source.ListenerDelegate().onLogReceived("x", 'x');
  source.ListenerDelegate().onLogReceived("i", 'i');
  // Single messages come with their level letter, while a batch has whole lines whose level is
  // read from the header. The header stays in the delivered text, and "short" has no level letter
  // to read, so it becomes Log.
  source.ListenerDelegate().onLogsReceived({header + "W w", "short"});
  EXPECT_EQ(got,
            (std::vector<std::pair<std::string, Engyn::LogType>>{{"x", Engyn::LogType::Exception},
                                                                 {"i", Engyn::LogType::Log},
                                                                 {header + "W w", Engyn::LogType::Warning},
                                                                 {"short", Engyn::LogType::Log}}));
}

TEST(LogSources, EngineSourceDeliversTheConsoleStream) {
  Lanternfold::Base::EngynLogSource source;
  EXPECT_EQ(source.Name(), "Log");
  std::vector<std::string> got;
  source.RegisterMessageHandler(
      [&](const std::string& m, const std::optional<std::string>&, Engyn::LogType t) {
        got.push_back(std::string(Engyn::LogTypeName(t)) + " " + m);
      });
  {
    // The capture takes the console output for this block; the source must receive the warning all
    // the same.
    Engyn::Testing::ScopedLogSink console(std::make_shared<ConsoleCapture>());
    Engyn::Debug::LogWarning("careful");
  }
  // The event is static while the handler refers to the local `got`, so the subscriptions are
  // dropped before the test ends.
  Engyn::Debug::LogMessageReceived().Clear();
  EXPECT_EQ(got, std::vector<std::string>{"Warning careful"});
}

}  // namespace
