/*
 * Sends console entries and debug lines to replaceable sinks. The logging calls meet in Write,
 * which hands the entry to the current sink and then raises the event for listeners. Sinks are
 * swapped and read atomically, and a caller's shared pointer keeps a replaced sink alive until its
 * call ends.
 */
#include "platform/engyn/core/Debug.hpp"

#include <atomic>
#include <cstdio>

#include "platform/engyn/core/Exceptions.hpp"

namespace Engyn {

namespace {
class StderrSink final : public ILogSink {
 public:
  void Write(const LogEntry& e) override {
    std::string line;
    // Plain log entries carry no prefix; a warning reads "Warning: text".
    if (e.type != LogType::Log) line = std::string(LogTypeName(e.type)) + ": ";
    line += e.message;
    line += '\n';
    // The line is built first and written in one call, not in pieces that other threads' output
    // could split.
    std::fputs(line.c_str(), stderr);
  }
};

std::shared_ptr<ILogSink>& SinkSlot() {
  // Never deleted, so code that runs during static destruction can still log.
  static auto* slot = new std::shared_ptr<ILogSink>(std::make_shared<StderrSink>());
  return *slot;
}
// Set while this thread raises LogMessageReceived: a handler that logs must not raise it again.
thread_local bool t_raising = false;
class NoLineSink final : public ILineSink {
 public:
  void DrawLine(const Vector3&, const Vector3&, const Color&) override {}
};

std::shared_ptr<ILineSink>& LineSinkSlot() {
  static auto* slot = new std::shared_ptr<ILineSink>(std::make_shared<NoLineSink>());
  return *slot;
}
}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error:
      return "Error";
    case LogType::Assert:
      return "Assert";
    case LogType::Warning:
      return "Warning";
    case LogType::Log:
      return "Log";
    case LogType::Exception:
      return "Exception";
  }
  // Reached only by a value outside the enum, such as a cast integer.
  return "Log";
}

std::shared_ptr<ILogSink> Debug::SetSink(std::shared_ptr<ILogSink> sink) {
  if (!sink) sink = std::make_shared<StderrSink>();
  return std::atomic_exchange(&SinkSlot(), std::move(sink));
}

std::shared_ptr<ILogSink> Debug::Sink() {
  return std::atomic_load(&SinkSlot());
}

SynchronizedEvent<const std::string&, const std::string&, LogType>& Debug::LogMessageReceived() {
  // Like the sink slots, the event outlives static destruction.
  static auto* event = new SynchronizedEvent<const std::string&, const std::string&, LogType>();
  return *event;
}

void Debug::Write(LogType type, std::string_view message, const Object* context) {
  LogEntry entry{type, std::string(message), {}, context};
  // The sink comes first, so it has the entry even if a handler throws.
  Sink()->Write(entry);
  // The flag is per thread: a handler's own entry stops here, while entries from other threads
  // still raise the event.
  if (t_raising) return;
  t_raising = true;
  // Clears the flag on scope exit, including when a handler throws; otherwise this thread would
  // never raise the event again.
  struct Reset {
    ~Reset() { t_raising = false; }
  } reset;
  LogMessageReceived().Raise(entry.message, entry.stackTrace, entry.type);
}

void Debug::Log(std::string_view m, const Object* c) {
  Write(LogType::Log, m, c);
}
void Debug::LogWarning(std::string_view m, const Object* c) {
  Write(LogType::Warning, m, c);
}
void Debug::LogError(std::string_view m, const Object* c) {
  Write(LogType::Error, m, c);
}
void Debug::LogException(const std::exception& e, const Object* c) {
  Write(LogType::Exception, ExceptionText(e), c);
}
void Debug::LogException(const std::exception_ptr& e, const Object* c) {
  Write(LogType::Exception, ExceptionText(e), c);
}

void Debug::DrawLine(const Vector3& from, const Vector3& to, const Color& color) {
  std::atomic_load(&LineSinkSlot())->DrawLine(from, to, color);
}

std::shared_ptr<ILineSink> Debug::SetLineSink(std::shared_ptr<ILineSink> sink) {
  // A null sink becomes one that does nothing, so DrawLine needs no null check.
  if (!sink) sink = std::make_shared<NoLineSink>();
  return std::atomic_exchange(&LineSinkSlot(), std::move(sink));
}

bool Debug::IsDebugBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

}  // namespace Engyn
