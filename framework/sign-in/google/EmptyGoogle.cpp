/*
 * Answers Google requests without any Google service behind them. Each callback runs before the
 * method returns and carries the same fixed error, together with the caller's own achievement or
 * leaderboard where the delegate takes one.
 */
#include "framework/sign-in/google/EmptyGoogle.hpp"

namespace Lanternfold::Google {

std::string GoogleUser::ToString() const {
  static constexpr const char* kAges[] = {"Unknown", "Underage", "Adult"};
  const auto age = static_cast<size_t>(Age);
  // An age group outside the three names prints as "?" instead of reading past the table.
  return "GoogleUser(" + UserId + ", " + Name + ", " + (age < 3 ? kAges[age] : "?") + ")";
}

void EmptyGoogle::Login(Base::ErrorDelegate cbk, bool) {
  // The flag changes before the callback and the event, so both see the new state; the callback
  // runs first.
  _isConnected = true;
  if (cbk) cbk(Base::Error(ErrorText));
  _stateChange.Raise();
}

void EmptyGoogle::Logout(Base::ErrorDelegate cbk) {
  _isConnected = false;
  if (cbk) cbk(Base::Error(ErrorText));
  _stateChange.Raise();
}

void EmptyGoogle::UpdateAchievement(const GoogleAchievement& achievement, GoogleAchievementDelegate cbk) {
  if (cbk) cbk(achievement, Base::Error(ErrorText));
}

void EmptyGoogle::ResetAchievement(const GoogleAchievement& achi, GoogleAchievementDelegate cbk) {
  if (cbk) cbk(achi, Base::Error(ErrorText));
}

void EmptyGoogle::DownloadAchievements(Base::ErrorDelegate cbk) {
  if (cbk) cbk(Base::Error(ErrorText));
}

void EmptyGoogle::LoadLeaderboard(const GoogleLeaderboard& ldb, uint32_t, GoogleLeaderboardDelegate cbk) {
  // The delegate takes a shared pointer, so the caller's leaderboard is copied unchanged into a
  // new one.
  if (cbk) cbk(std::make_shared<GoogleLeaderboard>(ldb), Base::Error(ErrorText));
}

void EmptyGoogle::UpdateLeaderboard(const GoogleLeaderboard& ldb, GoogleLeaderboardDelegate cbk) {
  if (cbk) cbk(std::make_shared<GoogleLeaderboard>(ldb), Base::Error(ErrorText));
}

}  // namespace Lanternfold::Google
