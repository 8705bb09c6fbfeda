#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engyn/core/Color.hpp"

namespace Engyn {

// A label's text with its tags read: one entry per code point (an inline sprite counts as
// one), with the style in force there.
//
// Tags: <b>, <i>, <color=#RRGGBB[AA]> or <color=name>, <size=N>, <sprite=N [tint=1]>,
// <link="id"> (or <link=id>) and their closing forms. A tag of another name is dropped. Text
// that is not shaped like a tag ("a < b", "<3", "< b>", a '<' without '>') stays as text. A
// value that does not parse leaves the style as it was. The parse is one pass without
// recursion; past MaxDepth open tags further opening tags are dropped.
struct RichText {
  static constexpr int MaxDepth = 32;
  static constexpr size_t MaxTagLength = 128;

  struct Char {
    char32_t codePoint = 0;
    bool bold = false;
    bool italic = false;
    bool hasColor = false;
    bool tint = false;  // a sprite tinted with the colour in force
    int sprite = -1;    // >= 0: the inline sprite of that index (codePoint is U+FFFC)
    int link = -1;      // index in links
    float size = 0.f;   // 0: the label's size
    Color color;
  };
  std::vector<Char> chars;
  std::vector<std::string> links;

  // Parses `text`; without `rich` every code point is plain text.
  static RichText Parse(std::string_view text, bool rich = true);
  // The text without tags and sprites.
  std::string PlainText() const;
};

}  // namespace Engyn
