/*
 * Converts colours between the engine's type and a four-number attribute list, writing the
 * channels in the same order as they are read back.
 */
#include "game/shell/ColorParser.hpp"

#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

bool ColorParser::DeserializeColor(const AttrPtr<Attr>& attr, Engyn::Color& color) {
  AttrPtr<AttrList> list = attr ? attr->AsList() : Attr::InvalidList();
  if (!list || list->Count() == 0) {
    // The output is overwritten even on failure, so a caller's preset colour does not survive a
    // false result.
    color = Engyn::Color::white();
    return false;
  }
  color = Engyn::Color(list->Get<float>(0), list->Get<float>(1), list->Get<float>(2), list->Get<float>(3));
  return true;
}

AttrPtr<AttrList> ColorParser::SerializeColor(const Engyn::Color& color) {
  auto list = MakeAttr<AttrList>();
  list->AddValue(color.r);
  list->AddValue(color.g);
  list->AddValue(color.b);
  list->AddValue(color.a);
  return list;
}
