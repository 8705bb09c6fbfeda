/*
 * Passes system-log messages to a single registered handler. The delegate forwards single
 * messages, typed by a marker, and batches of raw lines, typed by a letter inside each line, to
 * the source that owns it. Both paths deliver without a stack trace and drop messages while no
 * handler is set.
 */
#include "framework/base/LogcatLogSource.hpp"

namespace Lanternfold::Base {

void LogcatListenerDelegate::onLogReceived(const std::string& logMessage, char logTypeMarker) {
  Engyn::LogType type = Engyn::LogType::Log;
  switch (logTypeMarker) {
    case 'a':
      type = Engyn::LogType::Assert;
      break;
    case 'e':
      type = Engyn::LogType::Error;
      break;
    case 'w':
      type = Engyn::LogType::Warning;
      break;
    case 'x':
      type = Engyn::LogType::Exception;
      break;
    default:
      break;
  }
  _logcatLogSource.HandleLogMessage(logMessage, type);
}

void LogcatListenerDelegate::onLogsReceived(const std::vector<std::string>& messageIdentifier) {
  _logcatLogSource.HandleLogMessages(messageIdentifier);
}

LogcatLogSource::LogcatLogSource() : _listenerDelegate(std::make_unique<LogcatListenerDelegate>(*this)) {}

void LogcatLogSource::SetMaxEntriesToDisplay(int) {}
void LogcatLogSource::SetUpdatePeriod(int) {}

void LogcatLogSource::RegisterMessageHandler(LogHandler handler) {
  // An empty handler stops delivery.
  _logHandler = std::move(handler);
}

void LogcatLogSource::HandleLogMessage(const std::string& logMessage, Engyn::LogType logType) {
  if (_logHandler) _logHandler(logMessage, std::nullopt, logType);
}

void LogcatLogSource::HandleLogMessages(const std::vector<std::string>& logMessages) {
  if (!_logHandler) return;
  for (const auto& line : logMessages) _logHandler(line, std::nullopt, GetLogType(line));
}

Engyn::LogType LogcatLogSource::GetLogType(std::string_view logMessage) {
  // Index 31 exists only from 32 characters on: a 31-character line is a plain log, while a
  // 32-character line ending in 'W' is a warning.
  if (logMessage.size() <= LogMessageHeaderLength) return Engyn::LogType::Log;
  switch (logMessage[LogMessageHeaderLength]) {
    case 'E':
    case 'F':
      return Engyn::LogType::Error;
    case 'W':
      return Engyn::LogType::Warning;
    default:
      return Engyn::LogType::Log;
  }
}

}  // namespace Lanternfold::Base
