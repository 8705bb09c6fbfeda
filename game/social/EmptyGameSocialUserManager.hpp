#pragma once
#include "game/social/IGameSocialUserManager.hpp"
#include "platform/engyn/core/Object.hpp"

// The default until the social features are installed: no friends, no real users, no names.
class EmptyGameSocialUserManager : public Engyn::Object, public IGameSocialUserManager {
 public:
  void CampaignLanguageChanged(const std::string&) override {}
};
