/*
 * Reads an element's rectangle, then its rotation, from a configuration dictionary; a list of the
 * wrong length is logged and ends the reading there.
 */
#include "game/shell/UiAsset.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"

using namespace Lanternfold::Attributes;

namespace {

// A missing key, or one that is not a list, reads as an empty list.
AttrPtr<AttrList> ListOf(const AttrDic& data, const char* key) {
  AttrPtr<Attr> node = data.Get(key);
  if (node && node->IsList()) return node->AsList();
  return nullptr;
}

// An entry for which GetValue gives nothing counts as 0, so only the list's length decides whether
// it is refused.
float NumberAt(const AttrList& list, int32_t i) {
  AttrPtr<AttrValue> value = list.GetValue(i);
  return value ? value->ToFloat() : 0.f;
}

}  // namespace

UiAsset::UiAsset(const AttrDic& data) {
  const AttrPtr<AttrList> rect = ListOf(data, kRectKey);
  // A missing list counts as length 0 and takes the logged path below, so past that check the
  // pointer can be dereferenced.
  const int32_t rectCount = rect ? rect->Count() : 0;
  if (rectCount != 4) {
    Lanternfold::Base::Log::e(
        "Downloadable UI Asset must have rect list equal to 4, right now its length is " +
        std::to_string(rectCount));
    return;
  }
  Rect = Engyn::Rect(NumberAt(*rect, 0), NumberAt(*rect, 1), NumberAt(*rect, 2), NumberAt(*rect, 3));
  const AttrPtr<AttrList> rotation = ListOf(data, kRotationKey);
  const int32_t rotationCount = rotation ? rotation->Count() : 0;
  if (rotationCount != 3) {
    Lanternfold::Base::Log::e(
        "Downloadable UI Asset must have rotation list equal to 3, right now its length is " +
        std::to_string(rotationCount));
    return;
  }
  Rotation = Engyn::Vector3(NumberAt(*rotation, 0), NumberAt(*rotation, 1), NumberAt(*rotation, 2));
}
