/*
 * Turns loosely typed attribute dictionaries into plain C++ values, with a fallback for each read.
 * The scalar reads go through GetValue and the container reads through Get, which yields a node
 * whose kind is then tested. Int builds on Long, so narrowing to 32 bits happens in ClampInt
 * alone.
 */
#include "framework/social-framework/SocialDictionary.hpp"

#include <limits>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"

namespace Lanternfold::Social {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrList;
using Attributes::AttrPtr;

std::string SocialDictionary::Text(const AttrDic& dic, std::string_view key) {
  AttrPtr<Attributes::AttrValue> value = dic.GetValue(key);
  return value ? value->ToValue<std::string>() : std::string();
}

bool SocialDictionary::Bool(const AttrDic& dic, std::string_view key) {
  AttrPtr<Attributes::AttrValue> value = dic.GetValue(key);
  return value && value->ToBool();
}

int64_t SocialDictionary::Long(const AttrDic& dic, std::string_view key) {
  AttrPtr<Attributes::AttrValue> value = dic.GetValue(key);
  return value ? value->ToLong() : 0;
}

// The key serves only the log line. 3000000000 comes back as 2147483647 and -3000000000 as
// -2147483648; both limits themselves pass unlogged.
int32_t SocialDictionary::ClampInt(int64_t value, std::string_view key) {
  constexpr int64_t low = std::numeric_limits<int32_t>::min();
  constexpr int64_t high = std::numeric_limits<int32_t>::max();
  if (value >= low && value <= high) return static_cast<int32_t>(value);
  Base::Log::w(Tag, "\"" + std::string(key) + "\" " + std::to_string(value) + " is outside 32 bits; clamped");
  return static_cast<int32_t>(value < low ? low : high);
}

int32_t SocialDictionary::Int(const AttrDic& dic, std::string_view key) {
  return ClampInt(Long(dic, key), key);
}

AttrPtr<AttrDic> SocialDictionary::Dic(const AttrDic& dic, std::string_view key) {
  AttrPtr<Attr> node = dic.Get(key);
  if (node && (node->IsDic() || node->IsList())) return node->AsDic();
  // A fresh dictionary, not attached to the source: callers may dereference the result unchecked,
  // but what they write into it doesn't reach the source.
  return Attributes::MakeAttr<AttrDic>();
}

AttrPtr<AttrList> SocialDictionary::List(const AttrDic& dic, std::string_view key) {
  AttrPtr<Attr> node = dic.Get(key);
  if (node && (node->IsDic() || node->IsList())) return node->AsList();
  return Attributes::MakeAttr<AttrList>();
}

AttrPtr<AttrDic> SocialDictionary::Entry(const AttrPtr<Attr>& entry, std::string_view where) {
  // Unlike Dic, a list is refused here, and callers must check for null.
  if (entry && entry->IsDic()) return entry->AsDic();
  Base::Log::w(Tag, "a non-dictionary entry of \"" + std::string(where) + "\" is skipped");
  return nullptr;
}

}  // namespace Lanternfold::Social
