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
  const auto& types = secondsLeft >= TimeUtils::SecondsInADay ? kDays : secondsLeft >= 3600 ? kHours : kMinutes;
  return TimeUtils::GetLocalizedTimeWithTypes(TimeSpan::FromSeconds(static_cast<double>(secondsLeft)), types, 2);
}
