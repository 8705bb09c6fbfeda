#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/network/Redaction.hpp"

// The property the redaction must keep, shared by its test and its fuzz target: a secret planted
// in any text, in any of the forms a log or a file carries it, never survives.
namespace RedactionProperty {

inline constexpr std::string_view Secret = "Zq8Secret1Vx";

// `form` picks how the pair is written: plain, as JSON, as JSON escaped one to three times, and
// each of those percent-encoded once or twice (a URL inside another URL's parameter).
inline std::string Planted(uint8_t form, uint8_t key) {
  static constexpr std::string_view keys[] = {
      "session_id",      "security_token", "privileged_session_token", "privilegedToken",
      "fb_access_token", "SESSION_ID",     "user[security_token]",     "login_token"};
  const std::string name(keys[key % std::size(keys)]);
  const std::string secret(Secret);
  std::string pair;
  switch (form % 6) {
    case 0:
      pair = name + "=" + secret;
      break;
    case 1:
      pair = name + ": " + secret;
      break;
    default: {
      // JSON escaped (form % 6 - 2) times: a quote at level L stands after 2^L - 1 backslashes.
      const int level = form % 6 - 2;
      const std::string quote = std::string((size_t{1} << level) - 1, '\\') + "\"";
      pair = quote + name + quote + ":" + quote + secret + quote;
    }
  }
  const int percent = (form / 6) % 3;
  for (int i = 0; i < percent; ++i) {
    std::string escaped;
    for (char c : pair) {
      const bool plain =
          (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
      if (plain) {
        escaped += c;
        continue;
      }
      static constexpr char hex[] = "0123456789ABCDEF";
      escaped += '%';
      escaped += hex[static_cast<uint8_t>(c) >> 4];
      escaped += hex[static_cast<uint8_t>(c) & 15];
    }
    pair = escaped;
  }
  return pair;
}

// The text with the pair planted between `before` and `after`, each side held off by a separator
// (a secret key glued to other letters is another key).
inline std::string Text(std::string_view before, std::string_view after, uint8_t form, uint8_t key,
                        uint8_t separator) {
  static constexpr char separators[] = {' ', '&', '\n', ',', '?', ';', '\t'};
  const char sep = separators[separator % std::size(separators)];
  return std::string(before) + sep + Planted(form, key) + sep + std::string(after);
}

// Whether the secret survives redaction (false also when the sides spell it themselves).
inline bool Survives(std::string_view before, std::string_view after, uint8_t form, uint8_t key,
                     uint8_t separator) {
  if (before.find(Secret) != std::string_view::npos || after.find(Secret) != std::string_view::npos)
    return false;
  return Lanternfold::Network::Redaction::Redact(Text(before, after, form, key, separator)).find(Secret) !=
         std::string::npos;
}

}  // namespace RedactionProperty
