#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Texture2D;
}

// The player's friends as the game shows them. Until the social features are built there are no
// real users on the map and no names: the answers below are those of a player without friends.
class IGameSocialUserManager {
 public:
  virtual ~IGameSocialUserManager() = default;
  // Regroups the friends by their level in the new campaign language and reloads their pictures.
  virtual void CampaignLanguageChanged(const std::string& language) = 0;
  // A real social user stands on that level of that language.
  virtual bool IsPlayerInLevel(int32_t level, const std::string& language) {
    (void)level;
    (void)language;
    return false;
  }
  // The name shown under a node's portrait; empty when none.
  virtual std::string GetUserName(int32_t level, const std::string& language, bool forceFB) {
    (void)level;
    (void)language;
    (void)forceFB;
    return {};
  }
  // The made-up player's name of a fake-user level.
  virtual std::string GetFakeUserName(int32_t level) {
    (void)level;
    return {};
  }
  virtual bool ShouldDisplayUserName() { return false; }
  // The next (or previous) friend on the map from a level: their level, their picture to the
  // callback; false when there is none.
  using ImageCallback = std::function<void(const Engyn::Ref<Engyn::Texture2D>&)>;
  virtual bool TryDisplayNextFacebookUser(int32_t levelNumber, int32_t& userLevel, ImageCallback callback) {
    (void)levelNumber, (void)callback;
    userLevel = 0;
    return false;
  }
  virtual bool TryDisplayPreviousFacebookUser(int32_t levelNumber, int32_t& userLevel,
                                              ImageCallback callback) {
    (void)levelNumber, (void)callback;
    userLevel = 0;
    return false;
  }
};
