#pragma once
#include <string>

#include "framework/attributes/IAttrObjParser.hpp"

namespace Lanternfold::Attributes {

template <class T>
class FamilyParser;

// One member of a FamilyParser: parses the "value" of entries whose "type" is Name().
template <class T>
class IChildParser : public IAttrObjParser<T> {
 public:
  virtual std::string Name() const = 0;
  // The family it belongs to; not owned, cleared when the family goes.
  virtual void SetParent(FamilyParser<T>* parent) = 0;
};

}  // namespace Lanternfold::Attributes
