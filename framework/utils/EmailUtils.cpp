/*
 * Builds a mailto address with escaped subject and body and hands it to the app's URL opener.
 */
#include "framework/utils/EmailUtils.hpp"

#include "platform/engyn/app/App.hpp"

namespace Lanternfold::Utils {

std::string EmailUtils::EscapeUrl(std::string_view url) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(url.size());
  for (char ch : url) {
    // Unsigned, so that a byte above 0x7F shifts to a table index of 8 to 15 instead of a negative
    // one: 0xC3 becomes %C3.
    auto c = static_cast<unsigned char>(ch);
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                 c == '_' || c == '.' || c == '*';
    if (plain) {
      escaped += ch;
    } else if (c == ' ') {
      escaped += '+';
    } else {
      escaped += '%';
      escaped += Hex[c >> 4];
      escaped += Hex[c & 0xF];
    }
  }
  std::string out;
  out.reserve(escaped.size());
  // A '+' in the input is already %2B by now, so each '+' left stands for a space.
  for (char c : escaped) {
    if (c == '+')
      out += "%20";
    else
      out += c;
  }
  return out;
}

void EmailUtils::SendEmail(std::string_view mailto, std::string_view subject, std::string_view body) {
  std::string url = "mailto:";
  url += mailto;
  url += "?subject=";
  url += EscapeUrl(subject);
  url += "&body=";
  url += EscapeUrl(body);
  Engyn::App::Current().OpenURL(url);
}

}  // namespace Lanternfold::Utils
