/*
 * Turns one configuration row into a title-screen column or a side button's picture. The column's
 * corner and type go through a shared name lookup that throws on an unknown name, while the other
 * keys are read leniently.
 */
#include "game/model/ButtonHudModel.hpp"

#include <array>
#include <utility>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using Lanternfold::Attributes::Attr;
using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrPtr;

// The comparison is exact, case included: "TopLeft" matches, "topleft" throws, and so does a
// missing key, which reads as empty text.
template <class E, size_t N>
E ByName(const AttrDic& row, std::string_view key, const std::array<std::pair<const char*, E>, N>& names) {
  // Needed only for the error text, to tell which row is wrong.
  const std::string id = row.GetValue("id")->ToString();
  const std::string value = row.GetValue(key)->ToString();
  for (const auto& [name, e] : names)
    if (value == name) return e;
  throw Engyn::FormatError("button_hud row \"" + id + "\": \"" + std::string(key) + "\" is \"" + value +
                           "\", not one of its names");
}

// A new corner needs an entry here and a larger array size, or Parse throws on its name.
constexpr std::array<std::pair<const char*, ButtonHUDPosition>, 4> PositionNames{{
    {"TopLeft", ButtonHUDPosition::TopLeft},
    {"TopRight", ButtonHUDPosition::TopRight},
    {"BottomLeft", ButtonHUDPosition::BottomLeft},
    {"BottomRight", ButtonHUDPosition::BottomRight},
}};
constexpr std::array<std::pair<const char*, ButtonHUDType>, 2> TypeNames{{
    {"Button", ButtonHUDType::Button},
    {"ButtonList", ButtonHUDType::ButtonList},
}};

}  // namespace

ButtonHudModel ButtonHudModel::Parse(const AttrDic& row) {
  ButtonHudModel model;
  model.Id = row.GetValue("id")->ToString();
  model.Position = ByName(row, "position", PositionNames);
  model.Type = ByName(row, "type", TypeNames);
  AttrPtr<Attr> ids;
  // Null entries and nested tables are skipped and the order of the rest is kept: ["a", null, "b"]
  // gives a, b.
  if (row.TryGet("buttonIds", ids) && ids && ids->IsList())
    for (const auto& item : *ids->AsList())
      if (item && item->IsValue()) model.ButtonIds.push_back(item->AsValue()->ToString());
  model.ImageBundle = row.GetValue("bg_bundle")->ToString();
  model.Offset_X = row.GetValue("offset_x")->ToFloat();
  model.Position_Y = row.GetValue("position_y")->ToFloat();
  return model;
}

MainScreenButtonModel MainScreenButtonModel::Parse(const AttrDic& row) {
  // Filled by position: both fields are strings, so a swapped order would still compile.
  return {row.GetValue("id")->ToString(), row.GetValue("bg_bundle")->ToString()};
}
