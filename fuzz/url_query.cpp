// The URL-query reader: only out-of-range failures escape, what one parse creates stays within
// the fillers it allows plus what the text itself spells out, and what the writer writes reads
// again. (Lists of dictionaries and the empty name do not survive a round trip by the format's
// own rules, so the text is not compared.)
#include <cstdint>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/UrlQueryAttrParser.hpp"
#include "framework/attributes/UrlQueryAttrSerializer.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

namespace {

size_t Nodes(const AttrPtr<Attr>& node) {
  size_t n = 1;
  if (node && node->IsDic()) {
    for (const auto& [key, child] : *StaticAttrCast<AttrDic>(node)) n += Nodes(child);
  } else if (node && node->IsList()) {
    for (const AttrPtr<Attr>& child : *StaticAttrCast<AttrList>(node)) n += Nodes(child);
  }
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  UrlQueryAttrParser parser;
  AttrPtr<Attr> tree;
  try {
    tree = parser.ParseString(text);
  } catch (const Engyn::OutOfRangeError&) {
    return 0;
  }
  FuzzCheck(tree && tree->IsDic(), "a query reads as something other than a dictionary");
  FuzzCheck(Nodes(tree) <= 65536 + 2 * size + 2, "a short query built a large tree");
  const std::string written = UrlQueryAttrSerializer().SerializeString(tree);
  try {
    (void)parser.ParseString(written);
  } catch (const Engyn::OutOfRangeError&) {
    FuzzCheck(false, "a written query does not read again");
  }
  return 0;
}
