#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"

namespace Lanternfold::Social {

// Reads of server dictionaries by the tree's rule: a missing or wrong-kind key is "", 0 or false.
// Server data never throws here.
class SocialDictionary {
 public:
  static constexpr std::string_view Tag = "SocialFramework";

  static std::string Text(const Attributes::AttrDic& dic, std::string_view key);
  static bool Bool(const Attributes::AttrDic& dic, std::string_view key);
  static int64_t Long(const Attributes::AttrDic& dic, std::string_view key);
  // A value outside 32 bits is clamped, with one log line.
  static int32_t Int(const Attributes::AttrDic& dic, std::string_view key);
  static int32_t ClampInt(int64_t value, std::string_view key);
  // The dictionary under the key; a list reads as its items keyed "0", "1", ...; anything else as
  // an empty dictionary.
  static Attributes::AttrPtr<Attributes::AttrDic> Dic(const Attributes::AttrDic& dic, std::string_view key);
  // The dictionary or list under the key as a list of its values; anything else as an empty list.
  static Attributes::AttrPtr<Attributes::AttrList> List(const Attributes::AttrDic& dic, std::string_view key);
  // The entry as a dictionary, or null with one log line when it is none.
  static Attributes::AttrPtr<Attributes::AttrDic> Entry(const Attributes::AttrPtr<Attributes::Attr>& entry,
                                                        std::string_view where);
};

}  // namespace Lanternfold::Social
