#include "game/shell/QPUtils.hpp"

#include <array>

#include "framework/base/Format.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/IRewardValidator.hpp"
#include "game/shell/NoAdsRewardValidator.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace {

int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

const std::vector<std::shared_ptr<IRewardValidator>>& QPUtils::RewardValidators() {
  static const std::vector<std::shared_ptr<IRewardValidator>> validators = {
      std::make_shared<NoAdsRewardValidator>()};
  return validators;
}

std::string QPUtils::GetLocalizedTime(int64_t seconds, bool cutZeroMetrics) {
  // The hours are the span's total hours rounded down; the minutes and seconds keep the span's
  // sign, so a negative span reads as it did on the original clock texts.
  return ConcatTime(FloorDiv(seconds, 3600), seconds / 60 % 60, seconds % 60, cutZeroMetrics);
}

std::string QPUtils::ConcatTime(int64_t h, int64_t m, int64_t s, bool cutZeroMetrics) {
  std::string builder;
  if (!cutZeroMetrics || h > 0) {
    Concat(builder, h);
    Concat(builder, m);
  } else if (m > 0) {
    Concat(builder, m);
  }
  Concat(builder, s, false);
  return builder;
}

void QPUtils::Concat(std::string& builder, int64_t value, bool addDots) {
  builder += Lanternfold::Utils::Format("{0:00}", value);
  if (addDots) builder += ':';
}

std::string QPUtils::GetLocalizedTimeWithTypes(int64_t secondsLeft) {
  using Lanternfold::Utils::TimeSpan;
  using Lanternfold::Utils::TimeUtils;
  using T = TimeUtils::TimeType;
  static constexpr std::array<T, 2> kDays = {T::DAY, T::HOUR};
  static constexpr std::array<T, 2> kHours = {T::HOUR, T::MIN};
  static constexpr std::array<T, 2> kMinutes = {T::MIN, T::SEC};
  const int64_t days = FloorDiv(secondsLeft, TimeUtils::SecondsInADay);
  const int64_t hours = FloorDiv(secondsLeft, 3600);
  const auto& types = days != 0 ? kDays : hours != 0 ? kHours : kMinutes;
  return TimeUtils::GetLocalizedTimeWithTypes(TimeSpan::FromSeconds(static_cast<double>(secondsLeft)), types,
                                              0, TimeUtils::RoundingMode::FLOOR, true);
}

int32_t QPUtils::StringParameters(std::string_view pattern) {
  // Escaped braces go first, as a left-to-right replacement of "{{" and "}}" would take them.
  std::string text;
  text.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    if ((pattern[i] == '{' || pattern[i] == '}') && i + 1 < pattern.size() && pattern[i + 1] == pattern[i]) {
      ++i;
      continue;
    }
    text += pattern[i];
  }
  // Then every "{digits" followed by anything up to the next "}".
  int32_t count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    size_t j = i + 1;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    if (j == i + 1) continue;
    size_t close = text.find('}', j);
    if (close == std::string::npos) continue;
    // The format part may not hold another "}" (it cannot: the search stops at the first one).
    ++count;
    i = close;
  }
  return count;
}

std::string QPUtils::GetScreenShotPath(bool fullPath) {
  auto player = RootServices::TryResolve<PlayerModel>();
  std::string name =
      Lanternfold::Utils::Format(KScreenShotFileName, player ? player->Profile.ScreenShotIndex() : 0);
  if (!fullPath) return name;
  return Lanternfold::IO::PathsManager::Combine(Lanternfold::IO::PathsManager::AppPersistentDataPath(), name);
}

void QPUtils::DeltaUpdateLocalPosition(Engyn::Transform& transform, float deltaX, float deltaY,
                                       float deltaZ) {
  Engyn::Vector3 p = transform.LocalPosition();
  transform.SetLocalPosition({p.x + deltaX, p.y + deltaY, p.z + deltaZ});
}

bool QPUtils::ValidateReward(const ResourcePool& rewards, PlayerModel* player) {
  bool valid = true;
  for (const auto& validator : RewardValidators()) valid = validator->IsValidReward(rewards, player) && valid;
  return valid;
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
