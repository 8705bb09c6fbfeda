/*
 * Turns tagged text into a flat list of styled characters in one forward scan. Parse looks for a
 * tag at each '<', lets ReadTag split its body, and either changes the style in force or appends a
 * sprite entry; all else goes through as code points. A stack of open tags remembers the style
 * each one replaced, so that a closing tag can put it back. The value helpers leave their output
 * alone on failure, which lets a bad value keep the old style.
 */
#include "platform/engyn/ui/RichText.hpp"

#include <charconv>
#include <cmath>

#include "platform/engyn/core/Text.hpp"

namespace Engyn {

namespace {

// Digits are left out, so "<3" has no name and stays text.
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Removes one pair of matching quotes. A lone or mismatched quote stays, and so do spaces inside
// the pair.
std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
    return s.substr(1, s.size() - 2);
  return s;
}

// The whole value has to be a number: "12" parses, "12px" does not.
bool ParseFloat(std::string_view s, float& out) {
  s = Unquote(s);
  if (s.empty()) return false;
  float v = 0.f;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

bool ParseInt(std::string_view s, int& out) {
  s = Unquote(s);
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return false;
  out = v;
  return true;
}

// The body of a tag-shaped "<...>": an optional '/', a name of letters, then nothing, '=' and
// a value, or a space and attributes. False for anything else.
struct Tag {
  bool closing = false;
  std::string_view name;
  std::string_view value;  // after '='
  std::string_view rest;   // after the first space
};
// Splits without copying, so the views in `tag` live as long as the text. "sprite=3 tint=1" gives
// name "sprite", value "3" and rest "tint=1".
bool ReadTag(std::string_view body, Tag& tag) {
  size_t i = 0;
  if (i < body.size() && body[i] == '/') tag.closing = true, ++i;
  size_t nameStart = i;
  while (i < body.size() && IsNameChar(body[i])) ++i;
  if (i == nameStart) return false;
  tag.name = body.substr(nameStart, i - nameStart);
  if (i == body.size()) return true;
  // A closing tag holds its name and nothing more; "</b >" is text.
  if (tag.closing) return false;
  if (body[i] == '=') {
    std::string_view after = body.substr(i + 1);
    size_t space = std::string_view::npos;
    // A quoted value may hold spaces.
    if (!after.empty() && (after[0] == '"' || after[0] == '\'')) {
      size_t q = after.find(after[0], 1);
      if (q == std::string_view::npos) return false;
      // The search starts at the closing quote, so spaces inside the quotes do not end the value.
      space = after.find(' ', q);
    } else {
      space = after.find(' ');
    }
    tag.value = after.substr(0, space);
    if (space != std::string_view::npos) tag.rest = after.substr(space + 1);
    return !tag.value.empty();
  }
  if (body[i] == ' ') {
    tag.rest = body.substr(i + 1);
    return true;
  }
  return false;
}

// Compares without regard to ASCII case by setting bit 0x20 in `a`; `b` has to be lower case
// already.
bool NameIs(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if ((a[i] | 0x20) != b[i]) return false;
  return true;
}

// The value of `key=...` among space-separated attributes.
std::string_view Attribute(std::string_view rest, std::string_view key) {
  size_t i = 0;
  while (i < rest.size()) {
    while (i < rest.size() && rest[i] == ' ') ++i;
    size_t end = rest.find(' ', i);
    std::string_view item = rest.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
    if (size_t eq = item.find('='); eq != std::string_view::npos && NameIs(item.substr(0, eq), key))
      return item.substr(eq + 1);
    if (end == std::string_view::npos) break;
    i = end + 1;
  }
  return {};
}

enum class Kind : uint8_t { Bold, Italic, Color, Size, Link };

// Bold and italic are counted in Parse instead, so they need no saved value here.
struct Open {
  Kind kind;
  // What was in force before it opened.
  bool hadColor;
  Color color;
  float size;
  int link;
};

}  // namespace

RichText RichText::Parse(std::string_view text, bool rich) {
  RichText out;
  out.chars.reserve(text.size());
  RichText::Char style;  // the style in force
  // Counts rather than flags: in "<b><b>x</b>y</b>" the y is still bold, as one tag remains open.
  int bold = 0, italic = 0;
  std::vector<Open> stack;
  auto pushChar = [&](char32_t cp) {
    RichText::Char c = style;
    c.codePoint = cp;
    c.bold = bold > 0;
    c.italic = italic > 0;
    out.chars.push_back(c);
  };
  // Pops the innermost open tag of `kind`, restoring what it changed.
  auto close = [&](Kind kind) {
    // The tag closed need not be the last one opened: in "<b><color=red>x</b>y</color>" the y
    // loses bold and keeps its colour. A closing tag with no open partner changes nothing.
    for (size_t k = stack.size(); k-- > 0;) {
      if (stack[k].kind != kind) continue;
      const Open o = stack[k];
      stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(k));
      switch (kind) {
        case Kind::Bold:
          --bold;
          break;
        case Kind::Italic:
          --italic;
          break;
        case Kind::Color:
          style.hasColor = o.hadColor, style.color = o.color;
          break;
        case Kind::Size:
          style.size = o.size;
          break;
        case Kind::Link:
          style.link = o.link;
          break;
      }
      return;
    }
  };
  auto open = [&](Kind kind) {
    if (stack.size() >= static_cast<size_t>(MaxDepth)) return false;
    // Saves the style before the caller changes it, so this has to run first. On false the caller
    // leaves the style alone.
    stack.push_back({kind, style.hasColor, style.color, style.size, style.link});
    return true;
  };

  size_t pos = 0;
  while (pos < text.size()) {
    if (rich && text[pos] == '<') {
      // The tag ends at the first '>' within reach, unless another '<' comes first.
      size_t end = pos + 1;
      // The '>' itself has to lie below the limit, so a body has at most 127 bytes. This bounds
      // the scan for each '<'.
      const size_t limit = std::min(text.size(), pos + 1 + MaxTagLength);
      while (end < limit && text[end] != '>' && text[end] != '<') ++end;
      Tag tag;
      if (end < limit && text[end] == '>' && ReadTag(text.substr(pos + 1, end - pos - 1), tag)) {
        const std::string_view n = tag.name;
        // "<b=1>" is shaped like a tag but not plain, so it matches no branch and is dropped
        // without effect.
        const bool plain = tag.value.empty() && tag.rest.empty();
        if (NameIs(n, "b") && plain) {
          if (tag.closing) {
            close(Kind::Bold);
          } else if (open(Kind::Bold)) {
            ++bold;
          }
        } else if (NameIs(n, "i") && plain) {
          if (tag.closing) {
            close(Kind::Italic);
          } else if (open(Kind::Italic)) {
            ++italic;
          }
        } else if (NameIs(n, "color")) {
          if (tag.closing) {
            close(Kind::Color);
          } else if (open(Kind::Color)) {
            Color c;
            std::string_view v = Unquote(tag.value);
            // The tag is already on the stack here, so its closing form finds its partner even
            // when the colour did not parse.
            if (!v.empty() && Color::ParseHtml(v, c)) style.hasColor = true, style.color = c;
          }
        } else if (NameIs(n, "size")) {
          if (tag.closing) {
            close(Kind::Size);
          } else if (open(Kind::Size)) {
            float s = 0.f;
            // Size 0 is accepted and means the label's own size.
            if (ParseFloat(tag.value, s) && s >= 0.f) style.size = s;
          }
        } else if (NameIs(n, "link")) {
          if (tag.closing) {
            close(Kind::Link);
          } else if (open(Kind::Link)) {
            // The index is taken before the append, so the first link gets 0.
            style.link = static_cast<int>(out.links.size());
            out.links.emplace_back(Unquote(tag.value));
          }
        } else if (NameIs(n, "sprite") && !tag.closing) {
          int index = -1;
          // Both "<sprite=3>" and "<sprite index=3>" are read. The entry is appended at once and
          // nothing is pushed on the stack.
          std::string_view v = tag.value.empty() ? Attribute(tag.rest, "index") : tag.value;
          if (!ParseInt(v, index) || index < 0) index = INT32_MAX;  // drawn as the placeholder
          int tint = 0;
          ParseInt(Attribute(tag.rest, "tint"), tint);
          RichText::Char c = style;
          c.codePoint = U'\uFFFC';
          c.bold = bold > 0;
          c.italic = italic > 0;
          c.sprite = index;
          c.tint = tint == 1;
          out.chars.push_back(c);
        }
        // Any other name: dropped.
        pos = end + 1;
        continue;
      }
    }
    char32_t cp;
    // Next has to move `pos` forward for the loop to end; when it returns false, the rest of the
    // text is left out.
    if (!Utf8::Next(text, pos, cp)) break;
    pushChar(cp);
  }
  return out;
}

std::string RichText::PlainText() const {
  std::string s;
  s.reserve(chars.size());
  for (const Char& c : chars)
    if (c.sprite < 0) Utf8::Append(s, c.codePoint);
  return s;
}

}  // namespace Engyn
