#pragma once
#include <map>
#include <string>
#include <utility>

namespace Lanternfold::AppEvents {
class AppSource;
}

// Recognises one kind of link that opened the app: it carries each validation parameter with
// exactly that value (case-sensitive) and names its sender under the sender key.
class InviteDeepLinkConfig {
 public:
  InviteDeepLinkConfig(std::string senderIdKey, std::map<std::string, std::string> validationParameters)
      : _senderIdKey(std::move(senderIdKey)), _validationParameters(std::move(validationParameters)) {}

  // `senderId` is the sender key's value when true, else empty. The value is the link's, as it
  // came: the caller checks it is an id.
  bool ValidateDeepLink(const Lanternfold::AppEvents::AppSource& appSource, std::string& senderId) const;

 private:
  std::string _senderIdKey;
  std::map<std::string, std::string> _validationParameters;
};
