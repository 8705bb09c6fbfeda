#include "framework/crash/Report.hpp"

#include "framework/base/Format.hpp"
#include "framework/utils/DateTime.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "framework/utils/TimeUtils.hpp"

namespace Lanternfold::Crash {

namespace {
void Digits(std::string& out, int value, int width) {
  char text[8];
  for (int i = width - 1; i >= 0; --i) {
    text[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  out.append(text, static_cast<size_t>(width));
}
}  // namespace

Report::Report() : _uuid(Utils::RandomUtils::GetUuid()) {}

OutOfMemoryReport::OutOfMemoryReport(int64_t lastMemoryWarning, std::string version)
    : _version(std::move(version)), _message(Message) {
  _outOfMemory = true;
  if (lastMemoryWarning != 0) {
    _timestamp = lastMemoryWarning;
    _message += Utils::Format(WarningFormat, UtcText(lastMemoryWarning), std::to_string(lastMemoryWarning));
  } else {
    _timestamp = Utils::TimeUtils::Timestamp();
    _message += NoWarningText;
  }
}

std::string OutOfMemoryReport::UtcText(int64_t timestamp) {
  const Utils::DateTime time = Utils::TimeUtils::Epoch.AddSeconds(static_cast<double>(timestamp));
  std::string out;
  Digits(out, time.Month(), 2);
  out += '/';
  Digits(out, time.Day(), 2);
  out += '/';
  Digits(out, time.Year(), 4);
  out += ' ';
  Digits(out, time.Hour(), 2);
  out += ':';
  Digits(out, time.Minute(), 2);
  out += ':';
  Digits(out, time.Second(), 2);
  return out;
}

}  // namespace Lanternfold::Crash
