/*
 * Accepts a link only if each expected parameter matches, then extracts its sender. Further
 * parameters are ignored.
 */
#include "game/social/InviteDeepLinkConfig.hpp"

#include "framework/app-events/AppSource.hpp"

bool InviteDeepLinkConfig::ValidateDeepLink(const Lanternfold::AppEvents::AppSource& appSource,
                                            std::string& senderId) const {
  // Cleared first, so no earlier sender survives a rejected link.
  senderId.clear();
  const std::map<std::string, std::string> parameters = appSource.Parameters();
  for (const auto& [key, value] : _validationParameters) {
    auto it = parameters.find(key);
    if (it == parameters.end() || it->second != value) return false;
  }
  auto sender = parameters.find(_senderIdKey);
  // Only a missing key is refused; an empty sender value still returns true.
  if (sender == parameters.end()) return false;
  senderId = sender->second;
  return true;
}
