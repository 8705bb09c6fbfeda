#include "game/shell/DateUtils.hpp"

#include "framework/base/Format.hpp"

using Lanternfold::Utils::DateTime;

DateTime DateUtils::NowLocal() {
  return DateTime::Now();
}

std::string DateUtils::DateId(const DateTime& date) {
  return Lanternfold::Utils::Format("{0}{1:00}{2:00}", date.Year(), date.Month(), date.Day());
}
