#pragma once
#include <string>

// The settings of one kind of notification: its moment (whose unit the kind fixes) and the
// localisation key of its text.
struct GameNotificationData {
  float Time = 0;
  std::string Message;
};
