/*
 * Stands in for the Google service so that callers can use the same interface without special
 * cases. Queries return fixed or empty values, and requests with a callback report an error
 * through it. The only state that changes is the connected flag, which Login and Logout set before
 * raising the state event.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/sign-in/google/IGoogle.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Google {

// Play Games in a build without it: never available; every request answers at once with
// ErrorText. A login still flips its connected flag (the "gp" link does not trust it).
class EmptyGoogle : public Engyn::Object, public IGoogle {
 public:
  // One text for all failed requests, so an error from this class is easy to recognise in a log.
  static constexpr const char* ErrorText = "Empty Google implementation";
  static constexpr const char* DebugUserId = "DebugGoogleUserID";
  static constexpr const char* DebugUserName = "DebugGoogleUserName";

  bool IsAvailable() override { return false; }
  bool IsConnected() override { return _isConnected; }
  // Login finishes within its own call, so there is no connecting phase to report.
  bool IsConnecting() override { return false; }
  Engyn::Event<>& StateChangeEvent() override { return _stateChange; }

  // The same debug user before and after login or logout, so a non-null user here doesn't mean
  // someone is signed in.
  std::shared_ptr<GoogleUser> User() override { return _user; }
  bool HasCancelledLogin() override { return false; }
  std::string AccessToken() override { return {}; }
  const std::optional<std::vector<GoogleUser>>& Friends() override { return _friends; }
  void Login(Base::ErrorDelegate cbk, bool silent) override;
  void Logout(Base::ErrorDelegate cbk) override;
  void UpdateAchievement(const GoogleAchievement& achievement, GoogleAchievementDelegate cbk) override;
  void ResetAchievement(const GoogleAchievement& achi, GoogleAchievementDelegate cbk) override;
  std::vector<GoogleAchievement> Achievements() override { return {}; }
  // The UI calls and IncrementEvent take no callback, so they do nothing and report nothing.
  void ShowAchievementsUI() override {}
  void DownloadAchievements(Base::ErrorDelegate cbk) override;
  void LoadLeaderboard(const GoogleLeaderboard& ldb, uint32_t rowCount,
                       GoogleLeaderboardDelegate cbk) override;
  void UpdateLeaderboard(const GoogleLeaderboard& ldb, GoogleLeaderboardDelegate cbk) override;
  void ShowLeaderboardsUI(const std::string&) override {}
  void IncrementEvent(const std::string&, uint32_t) override {}
  // The result is a null reference, so callers must check it before drawing.
  Engyn::Ref<Engyn::Texture2D> GetUserPhoto(const std::string&) override { return nullptr; }

 private:
  std::shared_ptr<GoogleUser> _user =
      std::make_shared<GoogleUser>(DebugUserId, DebugUserName, "", AgeGroup::Unknown);
  // Holds an empty list rather than no value: readers see friends that are loaded but none in
  // number.
  std::optional<std::vector<GoogleUser>> _friends = std::vector<GoogleUser>{};
  bool _isConnected = false;
  Engyn::Event<> _stateChange;
};

}  // namespace Lanternfold::Google
