/*
 * Gives each new report its uuid and builds the memory-kill report, whose message also serves as
 * its stack trace.
 */
#include "framework/crash/Report.hpp"

#include "framework/base/Format.hpp"
#include "framework/crash/DateText.hpp"
#include "framework/utils/DateTime.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "framework/utils/TimeUtils.hpp"

namespace Lanternfold::Crash {

Report::Report() : _uuid(Utils::RandomUtils::GetUuid()) {}

OutOfMemoryReport::OutOfMemoryReport(int64_t lastMemoryWarning, std::string version)
    : _version(std::move(version)), _message(Message) {
  _outOfMemory = true;
  if (lastMemoryWarning != 0) {
    _timestamp = lastMemoryWarning;
    // The time goes in twice, as UTC text and as the raw number: 1709647569 gives "03/05/2024
    // 14:06:09 ts: 1709647569".
    _message += Utils::Format(WarningFormat, UtcText(lastMemoryWarning), std::to_string(lastMemoryWarning));
  } else {
    _timestamp = Utils::TimeUtils::Timestamp();
    _message += NoWarningText;
  }
}

std::string OutOfMemoryReport::UtcText(int64_t timestamp) {
  // A double holds whole seconds exactly up to 2^53, so the cast loses nothing for real dates.
  const Utils::DateTime time = Utils::TimeUtils::Epoch.AddSeconds(static_cast<double>(timestamp));
  std::string out;
  Detail::AppendDigits(out, time.Month(), 2);
  out += '/';
  Detail::AppendDigits(out, time.Day(), 2);
  out += '/';
  Detail::AppendDigits(out, time.Year(), 4);
  out += ' ';
  Detail::AppendDigits(out, time.Hour(), 2);
  out += ':';
  Detail::AppendDigits(out, time.Minute(), 2);
  out += ':';
  Detail::AppendDigits(out, time.Second(), 2);
  return out;
}

}  // namespace Lanternfold::Crash
