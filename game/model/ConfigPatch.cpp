/*
 * Guarantees that a patch holds a list, so its text form can use the list without a null check.
 */
#include "game/model/ConfigPatch.hpp"

using namespace Lanternfold::Attributes;

ConfigPatch::ConfigPatch(AttrPtr<AttrList> patch) : _patch(patch ? std::move(patch) : MakeAttr<AttrList>()) {}

std::string ConfigPatch::ToString() const {
  return "[ConfigPatch: Patches=" + _patch->ToString() + "]";
}
