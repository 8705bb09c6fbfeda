#pragma once
#include <memory>
#include <optional>

#include "framework/sign-in/facebook/FacebookUser.hpp"
#include "game/social/SocialData.hpp"

// A friend as the map and the rankings show it: the social-login record it came from (none for a
// friend added in the game) and its social data.
class FacebookAndSocialData {
 public:
  FacebookAndSocialData(std::optional<Lanternfold::Facebook::FacebookUser> facebookUser,
                        std::shared_ptr<SocialData> socialData)
      : _facebookUser(std::move(facebookUser)), _socialData(std::move(socialData)) {}

  const std::optional<Lanternfold::Facebook::FacebookUser>& FacebookUser() const { return _facebookUser; }
  const std::shared_ptr<::SocialData>& SocialData() const { return _socialData; }

 private:
  std::optional<Lanternfold::Facebook::FacebookUser> _facebookUser;
  std::shared_ptr<::SocialData> _socialData;
};
