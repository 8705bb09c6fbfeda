#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/ILogSource.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Base {

class LogcatLogSource;

// What the Java runner calls back with ("es.lanternfold.engyn.logging.LogcatListener").
class LogcatListenerDelegate {
 public:
  explicit LogcatListenerDelegate(LogcatLogSource& source) : _logcatLogSource(source) {}
  // One message with its type marker: 'a' assert, 'e' error, 'w' warning, 'x' exception, else log.
  void onLogReceived(const std::string& logMessage, char logTypeMarker);
  // Raw system-log lines.
  void onLogsReceived(const std::vector<std::string>& messageIdentifier);

 private:
  LogcatLogSource& _logcatLogSource;
};

// The Android system log, read by the Java runner "es.lanternfold.engyn.logging.LogcatRunner".
// The desktop has no system log: the runner's calls (setLogcatListener, setMaxLogMessages,
// setUpdatePeriod, start) go nowhere until the engine's Java bridge carries them, so no message
// arrives here except through the delegate.
class LogcatLogSource final : public Engyn::Object, public ILogSource {
 public:
  static constexpr size_t LogMessageHeaderLength = 31;

  LogcatLogSource();
  std::string Name() const override { return "Logcat"; }
  void SetMaxEntriesToDisplay(int maxEntriesToSend);
  void SetUpdatePeriod(int updatePeriodMs);
  // Replaces any earlier handler and (re)starts the runner.
  void RegisterMessageHandler(LogHandler handler) override;
  void HandleLogMessage(const std::string& logMessage, Engyn::LogType logType);
  void HandleLogMessages(const std::vector<std::string>& logMessages);
  // The level letter of a thread-time line: 'E'/'F' error, 'W' warning, anything else log.
  static Engyn::LogType GetLogType(std::string_view logMessage);

  LogcatListenerDelegate& ListenerDelegate() { return *_listenerDelegate; }

 private:
  std::unique_ptr<LogcatListenerDelegate> _listenerDelegate;
  LogHandler _logHandler;
};

}  // namespace Lanternfold::Base
