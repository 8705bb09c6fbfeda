#pragma once
#include <string>
#include <string_view>

namespace Lanternfold::Attributes::Detail {

// Every UTF-8 byte outside RFC 3986's unreserved set as %XX (upper-case hex).
std::string UrlEscape(std::string_view text);
// %XX to its byte (a '%' without two hex digits stays, '+' stays); the bytes read as UTF-8, invalid
// sequences as U+FFFD.
std::string UrlUnescape(std::string_view text);

}  // namespace Lanternfold::Attributes::Detail
