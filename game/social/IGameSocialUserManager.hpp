#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <vector>

#include "game/social/FacebookAndSocialData.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"

class SocialData;
namespace Engyn {
class Texture2D;
}

// The player's friends as the game shows them. The answers given here are those of a player
// without friends, the default until the social features are installed.
class IGameSocialUserManager {
 public:
  // The picture of whoever is shown at a level, or none when it failed; removed by the same action.
  using ImageCallback = Engyn::Action<const Engyn::Ref<Engyn::Texture2D>&>;
  using FriendsAction = std::function<void(const std::vector<FacebookAndSocialData>&)>;

  virtual ~IGameSocialUserManager() = default;
  virtual std::shared_ptr<SocialData> LocalPlayerSocialData() { return nullptr; }
  // Registers the callback for the level and loads the picture of whoever is shown there.
  virtual void LoadUserImage(int32_t levelNumber, const std::string& language, ImageCallback callback,
                             bool forceFB) {
    (void)levelNumber, (void)language, (void)callback, (void)forceFB;
  }
  virtual void LoadLocalPlayerImage(ImageCallback callback, bool forceFB) { (void)callback, (void)forceFB; }
  virtual void CancelLoadUserImage(int32_t levelNumber, const ImageCallback& callback) {
    (void)levelNumber, (void)callback;
  }
  virtual void CancelLoadLocalPlayerImage(const ImageCallback& callback) { (void)callback; }
  // Runs the action with all friends now, or after the friends reply in flight.
  virtual void WithAllFriends(FriendsAction action) {
    if (action) action({});
  }
  virtual bool HasFriends() { return false; }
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
  // The real social user standing on that level of that language; false (and none) without one.
  virtual bool TryGetSocialData(int32_t level, const std::string& language,
                                std::shared_ptr<SocialData>& socialData) {
    (void)level;
    (void)language;
    socialData = nullptr;
    return false;
  }
  // The next (or previous) friend on the map from a level: their level, their picture to the
  // callback; false when there is none.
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
