#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Lanternfold::Network {

// The one rule for text that may carry secrets (URLs, form bodies, JSON, log lines): the values of
// "session_id", "security_token", "privileged_session_token", "privilegedToken" and of every key
// ending in "_token" become "***". Keys are found in query and form pairs (key=value, a bracketed
// key by its last name) and in JSON members ("key": value), in any letter case, wherever they
// stand: inside another value, read through percent escapes (also escaped again, as a URL in
// another URL's parameter) and inside JSON escaped any number of times. Apply it before
// Engyn::LoggedText cuts and escapes the text.
class Redaction {
 public:
  static constexpr std::string_view Mask = "***";

  static std::string Redact(std::string_view text);
  // Whether the values of `key` are masked.
  static bool IsSecretKey(std::string_view key);
  // What a log shows for a body: "[N bytes]".
  static std::string BodyText(size_t size);
};

}  // namespace Lanternfold::Network
