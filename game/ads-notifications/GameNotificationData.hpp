#pragma once
#include <string>

#include "framework/attributes/AttrDic.hpp"

// The settings of one kind of notification: its moment (whose unit the kind fixes), the
// localisation key of its text and the whole row, for the repeat series' "repeat_days" and
// "repeat_time".
struct GameNotificationData {
  float Time = 0;
  std::string Message;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Data;
};
