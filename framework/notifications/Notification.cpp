/*
 * Keeps the base delay and the random offset apart and combines them on each read, with the offset
 * type supplying the sign. Repeated reads therefore agree, and the base can change without a new
 * draw. The default range is one variable shared by the program and read at construction, so
 * changing it leaves existing notifications alone.
 */
#include "framework/notifications/Notification.hpp"

#include <algorithm>
#include <limits>

#include "framework/base/Format.hpp"
#include "framework/utils/RandomUtils.hpp"

namespace Lanternfold::Notifications {

namespace {
int32_t g_defaultMaxOffset = Notification::InitialDefaultMaxOffset;
}

Notification::Notification(int64_t fireDelay, OffsetType offsetType)
    : _fireDelay(fireDelay), _offsetType(offsetType) {
  SetMaxOffset(g_defaultMaxOffset);
}

void Notification::SetMaxOffset(int32_t maxOffset) {
  if (maxOffset <= 0) {
    _randomOffset = 0;
    return;
  }
  // The end is excluded: one past the maximum, which the largest value cannot be.
  const int32_t end = maxOffset == std::numeric_limits<int32_t>::max() ? maxOffset : maxOffset + 1;
  // A maximum of 2 asks for the range 0 to 3 and so draws 0, 1 or 2.
  _randomOffset = Utils::RandomUtils::Range(0, end);
}

// With a base of 3600 and a drawn offset of 5000, Negative gives -1400, Positive 8600 and None
// 3600; ScheduledDelay turns the first into 0.
int64_t Notification::FireDelay() const {
  switch (_offsetType) {
    case OffsetType::Negative:
      return _fireDelay - _randomOffset;
    case OffsetType::Positive:
      return _fireDelay + _randomOffset;
    case OffsetType::None:
      break;
  }
  return _fireDelay;
}

int64_t Notification::ScheduledDelay() const {
  return std::max<int64_t>(0, FireDelay());
}

void Notification::SetDefaultMaxOffset(int32_t seconds) {
  g_defaultMaxOffset = seconds;
}

int32_t Notification::DefaultMaxOffset() {
  return g_defaultMaxOffset;
}

std::string Notification::ToString() const {
  return Utils::Format("Notification: -- Title: {0}-- Message: {1}  -- FireDelay: {2} -- Channel: {3}", Title,
                       Message, FireDelay(), ChannelID);
}

}  // namespace Lanternfold::Notifications
