#pragma once
#include <string>
#include <string_view>

// The definition texts of the back end carry backslash escapes, decoded as regular-expression
// unescaping does: \n \t \r \f \v \a \b \e, \xHH, \uHHHH, up to three octal digits, \cX, and a
// backslash before any other non-word character gives that character. A malformed sequence (a
// trailing "\", "\u12", "\x", an unknown letter) stays as written; a \u surrogate pair is joined
// and a lone surrogate becomes U+FFFD.
struct WordDefinitionText {
  static std::string Unescape(std::string_view text);
};
