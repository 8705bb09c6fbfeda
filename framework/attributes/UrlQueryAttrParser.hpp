#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/IAttrParser.hpp"

namespace Lanternfold::Attributes {

// URL query text (a=1&b[]=x&c[0][d]=y) to a dictionary of texts, lists and dictionaries.
class UrlQueryAttrParser final : public IAttrParser {
 public:
  static constexpr char TokenStart = '?';
  static constexpr char TokenSeparator = '&';
  static constexpr char TokenAssign = '=';
  static constexpr char TokenGroupStart = '[';
  static constexpr char TokenGroupEnd = ']';

  // A negative list index, or one more than 65536 past the list's end, is an out-of-range error, and
  // so are more than 65536 fillers before indexes in one parse and a name nested deeper than 512
  // levels; nothing else fails.
  [[nodiscard]] AttrPtr<Attr> ParseString(std::string_view data) override;
  [[nodiscard]] AttrPtr<Attr> Parse(std::span<const uint8_t> data) override;

 private:
  static std::vector<std::string> SplitName(std::string_view name);
  [[nodiscard]] static AttrPtr<Attr> CreateAttr(std::string_view name);
  static void SetAttr(const AttrPtr<Attr>& root, const std::vector<std::string>& path,
                      const AttrPtr<Attr>& value, int64_t& fillers);
};

}  // namespace Lanternfold::Attributes
