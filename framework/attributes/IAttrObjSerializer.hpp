/*
 * Declares the interface that turns a typed object into a tree, the reverse of IAttrObjParser.
 */
#pragma once
#include "framework/attributes/Attr.hpp"

namespace Lanternfold::Attributes {

template <class T>
class IAttrObjSerializer {
 public:
  virtual ~IAttrObjSerializer() = default;
  virtual AttrPtr<Attr> Serialize(const T& obj) = 0;
};

}  // namespace Lanternfold::Attributes
