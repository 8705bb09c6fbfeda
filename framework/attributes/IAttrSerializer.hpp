#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/attributes/Attr.hpp"

namespace Lanternfold::Attributes {

class IAttrSerializer {
 public:
  virtual ~IAttrSerializer() = default;
  virtual bool PrettyPrint() const = 0;
  virtual void SetPrettyPrint(bool prettyPrint) = 0;
  // The UTF-8 bytes of SerializeString, without a byte-order mark.
  virtual std::vector<uint8_t> Serialize(const AttrPtr<Attr>& attr) const = 0;
  virtual std::string SerializeString(const AttrPtr<Attr>& attr) const = 0;
};

}  // namespace Lanternfold::Attributes
