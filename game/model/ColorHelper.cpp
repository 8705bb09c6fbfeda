/*
 * Reads an optional colour from configuration text; the key travels along to be named in the
 * warning.
 */
#include "game/model/ColorHelper.hpp"

#include <string>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"

std::optional<Engyn::Color> ColorHelper::GetColor(const Lanternfold::Attributes::AttrDic& dictionary,
                                                  std::string_view key) {
  return ParseColor(dictionary.GetValue(key)->ToString(), key);
}

std::optional<Engyn::Color> ColorHelper::ParseColor(const std::string& text, std::string_view key) {
  // Leaving before the parse keeps a colour that was simply not given from logging a warning.
  if (text.empty()) return std::nullopt;
  Engyn::Color color;
  if (!Engyn::Color::ParseHtml(text, color)) {
    Lanternfold::Base::Log::w("Colour \"" + text + "\" of \"" + std::string(key) + "\" cannot be read");
    return std::nullopt;
  }
  return color;
}
