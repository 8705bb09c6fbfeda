#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engyn/core/SynchronizedEvent.hpp"

namespace Engyn {

class Object;
struct Color;
struct Vector3;

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
const char* LogTypeName(LogType type);

struct LogEntry {
  LogType type = LogType::Log;
  std::string message;
  std::string stackTrace;
  const Object* context = nullptr;  // valid only during the call
};

// Where console entries end up. The default writes to stderr.
class ILogSink {
 public:
  virtual ~ILogSink() = default;
  virtual void Write(const LogEntry& entry) = 0;
};

// Where debug lines end up. The default draws nothing (the headless engine has no scene view).
class ILineSink {
 public:
  virtual ~ILineSink() = default;
  virtual void DrawLine(const Vector3& from, const Vector3& to, const Color& color) = 0;
};

// The engine's console log. Thread-safe: entries from other threads go to the same sink.
class Debug {
 public:
  static void Log(std::string_view message, const Object* context = nullptr);
  static void LogWarning(std::string_view message, const Object* context = nullptr);
  static void LogError(std::string_view message, const Object* context = nullptr);
  static void LogException(const std::exception& e, const Object* context = nullptr);
  static void LogException(const std::exception_ptr& e, const Object* context = nullptr);
  static void Write(LogType type, std::string_view message, const Object* context = nullptr);

  // Replaces the sink; returns the previous one. nullptr restores the stderr sink.
  static std::shared_ptr<ILogSink> SetSink(std::shared_ptr<ILogSink> sink);
  static std::shared_ptr<ILogSink> Sink();

  // Raised for every entry with (message, stack trace, type), on the thread that logged, with
  // no lock held. An entry written from inside a handler goes to the sink without raising it.
  static SynchronizedEvent<const std::string&, const std::string&, LogType>& LogMessageReceived();

  static bool IsDebugBuild();

  // A line in world space, for one frame, through the line sink.
  static void DrawLine(const Vector3& from, const Vector3& to, const Color& color);
  // Replaces the line sink; returns the previous one. nullptr restores the sink that draws nothing.
  static std::shared_ptr<ILineSink> SetLineSink(std::shared_ptr<ILineSink> sink);
};

}  // namespace Engyn
