#pragma once
#include <string>

#include "framework/attributes/AttrList.hpp"
#include "platform/engyn/core/Object.hpp"

// The corrections applied over the configuration before it is parsed: a list of patch operations.
class ConfigPatch : public Engyn::Object {
 public:
  // A null list becomes an empty one.
  explicit ConfigPatch(Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList> patch);

  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& Patch() const { return _patch; }
  // "[ConfigPatch: Patches={0}]".
  std::string ToString() const override;

 private:
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList> _patch;
};
