#pragma once
#include <optional>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/core/Color.hpp"

class ColorHelper {
 public:
  // The colour of the key's HTML colour text; none when the text is empty or missing, and none
  // with a warning when it cannot be read (the colour of an unreadable text is this code's choice:
  // none keeps the template's own colour).
  static std::optional<Engyn::Color> GetColor(const Lanternfold::Attributes::AttrDic& dictionary,
                                              std::string_view key);
};
