#pragma once
#include <string>

// The player's friends as the game shows them.
class IGameSocialUserManager {
 public:
  virtual ~IGameSocialUserManager() = default;
  // Regroups the friends by their level in the new campaign language and reloads their pictures.
  virtual void CampaignLanguageChanged(const std::string& language) = 0;
};
