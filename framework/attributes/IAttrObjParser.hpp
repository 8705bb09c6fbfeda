#pragma once
#include "framework/attributes/Attr.hpp"

namespace Lanternfold::Attributes {

// Turns a tree into a typed object (configuration tables, models, command payloads).
template <class T>
class IAttrObjParser {
 public:
  virtual ~IAttrObjParser() = default;
  [[nodiscard]] virtual T Parse(const AttrPtr<Attr>& data) = 0;
};

}  // namespace Lanternfold::Attributes
