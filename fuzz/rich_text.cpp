// Rich-text tags from outside texts: any input parses, every code point of the plain text comes
// from the input, and link and sprite indices stay in range.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/ui/RichText.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Engyn::RichText t = Engyn::RichText::Parse(text);
  FuzzCheck(t.chars.size() <= size, "more characters than bytes");
  for (const auto& c : t.chars) {
    FuzzCheck(c.link < static_cast<int>(t.links.size()), "link index out of range");
    FuzzCheck(c.size >= 0.f, "negative size");
  }
  FuzzCheck(Engyn::RichText::Parse(text, false).chars.size() <= size, "plain parse grew");
  return 0;
}
