#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Error.hpp"
#include "framework/login/ILoginStatus.hpp"
#include "framework/sign-in/google/GoogleGames.hpp"
#include "framework/sign-in/google/GoogleUser.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::Google {

// The Play Games sign-in: the signed-in player, friends and server authorisation code, with
// achievements, leaderboards and event counters. Every callback is optional.
class IGoogle : public Login::ILoginStatus {
 public:
  // None before the first sign-in and after a sign-out.
  virtual std::shared_ptr<GoogleUser> User() = 0;
  // A sign-in has failed on this device (ever).
  virtual bool HasCancelledLogin() = 0;
  // The server authorisation code: a credential, handed on only in the link data.
  virtual std::string AccessToken() = 0;
  // None until the first friends answer.
  virtual const std::optional<std::vector<GoogleUser>>& Friends() = 0;
  virtual void Login(Base::ErrorDelegate cbk, bool silent) = 0;
  virtual void Logout(Base::ErrorDelegate cbk) = 0;
  // Moves the achievement on to `achievement.CurrentSteps`.
  virtual void UpdateAchievement(const GoogleAchievement& achievement, GoogleAchievementDelegate cbk) = 0;
  virtual void ResetAchievement(const GoogleAchievement& achi, GoogleAchievementDelegate cbk) = 0;
  // The last downloaded achievements, by id.
  virtual std::vector<GoogleAchievement> Achievements() = 0;
  virtual void ShowAchievementsUI() = 0;
  virtual void DownloadAchievements(Base::ErrorDelegate cbk) = 0;
  virtual void LoadLeaderboard(const GoogleLeaderboard& ldb, uint32_t rowCount,
                               GoogleLeaderboardDelegate cbk) = 0;
  virtual void UpdateLeaderboard(const GoogleLeaderboard& ldb, GoogleLeaderboardDelegate cbk) = 0;
  virtual void ShowLeaderboardsUI(const std::string& id) = 0;
  virtual void IncrementEvent(const std::string& id, uint32_t quantity) = 0;
  // The picture of that friend, or none.
  virtual Engyn::Ref<Engyn::Texture2D> GetUserPhoto(const std::string& userId) = 0;
};

}  // namespace Lanternfold::Google
