/*
 * Writes a tree as query text by walking it depth first and appending to one string. Append hands
 * the full bracketed name of a node down as the prefix, and a leaf writes that name, the assign
 * sign and its escaped text.
 */
#include "framework/attributes/UrlQueryAttrSerializer.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/UrlQueryEscape.hpp"

namespace Lanternfold::Attributes {

std::vector<uint8_t> UrlQueryAttrSerializer::Serialize(const AttrPtr<Attr>& attr) const {
  std::string text = SerializeString(attr);
  return {text.begin(), text.end()};
}

std::string UrlQueryAttrSerializer::Convert(const AttrPtr<Attr>& data, std::string_view prefix) const {
  std::string out;
  Append(out, data.get(), std::string(prefix));
  return out;
}

void UrlQueryAttrSerializer::Append(std::string& out, const Attr* data, const std::string& prefix) const {
  if (!data) return;
  if (data->IsList()) {
    // The items of a list named b share the name b[], giving b[]=x&b[]=y. Without a name they are
    // written bare, as x&y.
    const std::string itemPrefix = prefix.empty() ? std::string() : prefix + TokenGroupStart + TokenGroupEnd;
    bool first = true;
    for (const auto& item : *static_cast<const AttrList*>(data)) {
      if (!first) out += TokenSeparator;
      first = false;
      Append(out, item.get(), itemPrefix);
    }
  } else if (data->IsDic()) {
    bool first = true;
    for (const auto& [key, node] : *static_cast<const AttrDic*>(data)) {
      if (!first) out += TokenSeparator;
      first = false;
      std::string k = Detail::UrlEscape(key);
      // A key at the top stands alone; below c, the key d becomes c[d].
      Append(out, node.get(), prefix.empty() ? k : prefix + TokenGroupStart + k + TokenGroupEnd);
    }
  } else {
    if (!prefix.empty()) {
      out += prefix;
      out += TokenAssign;
    }
    const auto* value = static_cast<const AttrValue*>(data);
    // An empty value still keeps its name and sign, as in "a=".
    if (value->AttrValueType() != AttrValueType::EMPTY) out += Detail::UrlEscape(value->ToString());
  }
}

}  // namespace Lanternfold::Attributes
