#pragma once
#include <string>
#include <string_view>

namespace Lanternfold::Locale {

// The backslash escapes a label turns into characters: \n \t \r \f \v \a \e \b, \xHH, \uHHHH, one to
// three octal digits (modulo 256), \c and a letter (its control character), and a backslash before
// any other character that is not a letter, digit or underscore (that character; so \\ is one
// backslash). A malformed escape (another letter, digit or underscore, too few hex digits, a
// backslash at the end) is copied through as it stands: texts carry player names.
class TextUnescape {
 public:
  // `malformed` (when given) tells whether some escape was copied through.
  static std::string Unescape(std::string_view text, bool* malformed = nullptr);
};

}  // namespace Lanternfold::Locale
