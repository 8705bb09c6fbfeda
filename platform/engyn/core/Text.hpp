#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Engyn {

// Booleans as texts show them: "True" / "False".
inline const char* BoolText(bool b) {
  return b ? "True" : "False";
}

// Outside text (saves, data files, answers) as a message may carry it: at most 64 characters,
// control bytes, quotes and backslashes escaped, and "…(N bytes)" with the full size when cut,
// so no message grows with its input or writes terminal escapes.
std::string LoggedText(std::string_view text);

// Outside text (saves, data files, answers) as a message may carry it: at most 64 characters,
// control bytes, quotes and backslashes escaped, and "…(N bytes)" with the full size when cut,
// so no message grows with its input or writes terminal escapes.
std::string LoggedText(std::string_view text);

// UTF-8 helpers for places that count letters or index characters.
namespace Utf8 {
constexpr char32_t Replacement = 0xFFFD;

// Decodes the code point at `pos` and moves `pos` past it; malformed bytes give
// Replacement and advance one byte. Returns false at the end of the text.
bool Next(std::string_view text, size_t& pos, char32_t& out);
// True when the text is well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
bool IsValid(std::string_view text);
// The text with each malformed byte replaced by U+FFFD, so it can be stored and shown.
std::string Sanitize(std::string_view text);
void Append(std::string& out, char32_t cp);
std::string Encode(char32_t cp);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view cps);
size_t CodePointCount(std::string_view text);
// Length in UTF-16 code units, for formats that counted those.
size_t Utf16Length(std::string_view text);
}  // namespace Utf8

}  // namespace Engyn
