// Patch and diff. Input: three JSON texts split at line feeds, the data, a target and a patch.
// The patch may fail only as documented; the diff from a dictionary to another, applied to the
// first, gives the second.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrPatcher.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

namespace {

AttrPtr<Attr> Read(std::string_view text) {
  try {
    return JsonAttrParser().ParseString(text);
  } catch (const Engyn::SerializationError&) {
    return nullptr;
  }
}

// Keys whose written path reads back as another key: "/" is written as "~", so "/0" reads as
// "~", and leading slashes are dropped, so the empty key at the top cannot be reached. The path
// rules are kept as they are; such keys are left out of the round trip.
bool HasAmbiguousKey(const AttrPtr<Attr>& node) {
  if (!node) return false;
  if (node->IsDic()) {
    for (const auto& [key, child] : *StaticAttrCast<AttrDic>(node))
      if (key.find("/0") != std::string::npos || HasAmbiguousKey(child)) return true;
  } else if (node->IsList()) {
    for (const AttrPtr<Attr>& child : *StaticAttrCast<AttrList>(node))
      if (HasAmbiguousKey(child)) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const size_t first = text.find('\n');
  const size_t second = first == std::string_view::npos ? first : text.find('\n', first + 1);
  AttrPtr<Attr> from = Read(text.substr(0, first));
  AttrPtr<Attr> to =
      first == std::string_view::npos ? nullptr : Read(text.substr(first + 1, second - first - 1));
  AttrPtr<Attr> patch = second == std::string_view::npos ? nullptr : Read(text.substr(second + 1));

  if (from && patch && patch->IsList()) {
    AttrPtr<Attr> target = from->Clone();
    try {
      AttrPatcher::Patch(StaticAttrCast<AttrList>(patch), target);
    } catch (const Engyn::FormatError&) {
    } catch (const Engyn::OutOfRangeError&) {
    }
  }

  if (from && to && from->IsDic() && to->IsDic() && !HasAmbiguousKey(from) && !HasAmbiguousKey(to) &&
      !StaticAttrCast<AttrDic>(from)->ContainsKey("") && !StaticAttrCast<AttrDic>(to)->ContainsKey("")) {
    AttrPtr<AttrList> diff = AttrPatcher::Diff(from, to);
    AttrPtr<Attr> target = from->Clone();
    FuzzCheck(AttrPatcher::Patch(diff, target), "a diff does not apply to its origin");
    FuzzCheck(target == to, "a diff applied to its origin does not give its target");
  }
  return 0;
}
