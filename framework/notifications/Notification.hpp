#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Lanternfold::Notifications {

// One local reminder: shown after its delay from the moment of scheduling, give or take a random
// offset drawn once.
class Notification {
 public:
  enum class OffsetType : int32_t { None = 0, Negative = 1, Positive = 2 };
  static constexpr int32_t InitialDefaultMaxOffset = 7200;

  // The offset is drawn from the class-wide default range.
  Notification(int64_t fireDelay, OffsetType offsetType);

  // Draws the offset anew, uniformly from 0 to `maxOffset` seconds, both included (none below 0).
  void SetMaxOffset(int32_t maxOffset);
  // The delay with the drawn offset, in seconds; unbounded (a Negative offset can pass 0).
  int64_t FireDelay() const;
  // Replaces the base delay; the drawn offset stays.
  void SetFireDelay(int64_t fireDelay) { _fireDelay = fireDelay; }
  // What the platform is asked for: FireDelay, never below 0.
  int64_t ScheduledDelay() const;
  OffsetType GetOffsetType() const { return _offsetType; }

  // The range of the offsets of notifications made from now on.
  static void SetDefaultMaxOffset(int32_t seconds);
  static int32_t DefaultMaxOffset();

  std::string Title;
  std::string Message;
  std::string ChannelID;
  // Handed back to the app when the player opens it from the notification.
  std::optional<std::string> ExtraDataKeys;
  std::optional<std::string> ExtraDataValues;

  // "Notification: -- Title: {0}-- Message: {1}  -- FireDelay: {2} -- Channel: {3}".
  std::string ToString() const;

 private:
  int64_t _fireDelay = 0;
  int64_t _randomOffset = 0;
  OffsetType _offsetType = OffsetType::None;
};

}  // namespace Lanternfold::Notifications
