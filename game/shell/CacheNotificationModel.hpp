#pragma once
#include <cstdint>
#include <string>

#include "platform/engyn/core/Object.hpp"

// One remembered local notification.
class CacheNotificationModel : public Engyn::Object {
 public:
  // The fire time, in whole seconds since 1970-01-01 of the local clock taken as it is (the name
  // is the cache's key).
  int64_t TimeMilli = 0;
  std::string Message;
  std::string ChannelId;
  // Compared with the launch source's deep link to tell the app was opened from it.
  std::string DeepLink;
};
