#include "game/shell/QPUtils.hpp"

#include <array>

#include "framework/utils/TimeUtils.hpp"

std::string QPUtils::GetLocalizedTimeWithTypes(int64_t secondsLeft) {
  using Lanternfold::Utils::TimeSpan;
  using Lanternfold::Utils::TimeUtils;
  using T = TimeUtils::TimeType;
  static constexpr std::array<T, 2> kDays = {T::DAY, T::HOUR};
  static constexpr std::array<T, 2> kHours = {T::HOUR, T::MIN};
  static constexpr std::array<T, 2> kMinutes = {T::MIN, T::SEC};
  const auto& types = secondsLeft >= TimeUtils::SecondsInADay ? kDays
                      : secondsLeft >= 3600                   ? kHours
                                                              : kMinutes;
  return TimeUtils::GetLocalizedTimeWithTypes(TimeSpan::FromSeconds(static_cast<double>(secondsLeft)), types,
                                              2);
}

bool QPUtils::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}
