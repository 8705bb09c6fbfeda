#pragma once
#include <string>
#include <string_view>

namespace Lanternfold::Utils {

class EmailUtils {
 public:
  // Opens "mailto:<mailto>?subject=...&body=..." through the app's URL opener.
  static void SendEmail(std::string_view mailto, std::string_view subject, std::string_view body);
  // Form escaping (space as '+', other bytes outside A-Z a-z 0-9 - _ . * as %XX), then every
  // '+' as "%20", since mail clients do not read '+' as a space.
  static std::string EscapeUrl(std::string_view url);
};

}  // namespace Lanternfold::Utils
