#pragma once
#include <cstdint>
#include <string>

#include "platform/engyn/core/Object.hpp"

// One remembered local notification.
class CacheNotificationModel : public Engyn::Object {
 public:
  // The scheduled time, in milliseconds.
  int64_t TimeMilli = 0;
  std::string Message;
  // Compared with the launch source's deep link to tell the app was opened from it.
  std::string DeepLink;
};
