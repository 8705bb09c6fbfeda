#pragma once
#include <cstddef>

#include "framework/attributes/IAttrSerializer.hpp"

namespace Lanternfold::Attributes {

// A tree as JSON: compact, or indented by two spaces per level. Inside containers doubles take the
// 15/17-digit round-trip form with ".0" on whole numbers, and NaN and the infinities are strings; a
// lone value is written as its text form (a bool as True). Invalid UTF-8 in a text is written as
// U+FFFD, so the output always reads back.
class JsonAttrSerializer final : public IAttrSerializer {
 public:
  static constexpr const char* NullString = "null";
  static constexpr const char* QuoteString = "\"";
  static constexpr const char* EscapeString = "\\";

  bool PrettyPrint() const override { return _prettyPrint; }
  void SetPrettyPrint(bool prettyPrint) override { _prettyPrint = prettyPrint; }
  // Every code point outside 0x20-0x7E as an upper-case \uXXXX escape (pairs beyond the BMP), for
  // peers that read the body as ASCII.
  bool AsciiOnly() const { return _asciiOnly; }
  void SetAsciiOnly(bool asciiOnly) { _asciiOnly = asciiOnly; }
  std::vector<uint8_t> Serialize(const AttrPtr<Attr>& attr) const override;
  std::string SerializeString(const AttrPtr<Attr>& attr) const override;

 private:
  bool _prettyPrint = false;
  bool _asciiOnly = false;
  // The size of the last text, to start the next one with room enough (trees are often written again).
  mutable size_t _sizeHint = 0;
};

}  // namespace Lanternfold::Attributes
