#pragma once
#include <optional>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/core/Color.hpp"

class ColorHelper {
 public:
  // Red 57, green 193, blue 67 of 255, opaque: the default green background of board messages.
  static constexpr Engyn::Color ColorBasicGreen{0.22352941f, 0.75686276f, 0.2627451f, 1.f};

  // The colour of the key's HTML colour text; none when the text is empty or missing, and none
  // with a warning when it cannot be read (the colour of an unreadable text is this code's choice:
  // none keeps the template's own colour).
  static std::optional<Engyn::Color> GetColor(const Lanternfold::Attributes::AttrDic& dictionary,
                                              std::string_view key);
  // The same for a text already read from under the key.
  static std::optional<Engyn::Color> ParseColor(const std::string& text, std::string_view key);
};
