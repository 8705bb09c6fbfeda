#pragma once
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"

// The screen corner a title-screen column stands in.
enum class ButtonHUDPosition { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };
// A fixed column of buttons, or a list behind an expand button of its own.
enum class ButtonHUDType { Button = 0, ButtonList = 1 };

// One "button_hud" row: a column of the title screen. "position" and "type" must be the exact names
// of their enumerations (an `Engyn::FormatError` naming the row and the value otherwise); the
// other keys read as empty text, an empty list or 0 when missing.
struct ButtonHudModel {
  std::string Id;
  ButtonHUDPosition Position = ButtonHUDPosition::TopLeft;
  ButtonHUDType Type = ButtonHUDType::Button;
  std::vector<std::string> ButtonIds;
  std::string ImageBundle;
  float Offset_X = 0;
  float Position_Y = 0;

  static ButtonHudModel Parse(const Lanternfold::Attributes::AttrDic& row);
};

// One "mainscreen_buttons" row: a side button's background picture.
struct MainScreenButtonModel {
  std::string Id;
  std::string ImageBundle;

  static MainScreenButtonModel Parse(const Lanternfold::Attributes::AttrDic& row);
};
