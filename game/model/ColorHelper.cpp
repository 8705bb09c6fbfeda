#include "game/model/ColorHelper.hpp"

#include <string>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"

std::optional<Engyn::Color> ColorHelper::GetColor(const Lanternfold::Attributes::AttrDic& dictionary,
                                                  std::string_view key) {
  std::string text = dictionary.GetValue(key)->ToString();
  if (text.empty()) return std::nullopt;
  Engyn::Color color;
  if (!Engyn::Color::ParseHtml(text, color)) {
    Lanternfold::Base::Log::w("Colour \"" + text + "\" of \"" + std::string(key) + "\" cannot be read");
    return std::nullopt;
  }
  return color;
}
