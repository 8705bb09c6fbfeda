#pragma once
#include "framework/attributes/Attr.hpp"
#include "framework/attributes/AttrList.hpp"
#include "platform/engyn/core/Color.hpp"

// Colours in saved data and configuration: a list [red, green, blue, alpha] of numbers.
class ColorParser {
 public:
  // False with white for a missing or empty list (and a value that is not a list); otherwise the
  // four items, a missing one read as 0, and true.
  static bool DeserializeColor(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& attr,
                               Engyn::Color& color);
  static Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList> SerializeColor(
      const Engyn::Color& color);
};
