/*
 * Declares the reporter of profile edits, which callers can use through IProfileTrackingManager
 * and which forwards each call to the event tracker given at construction.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/server-sync/IEventTracker.hpp"
#include "game/progression/IProfileTrackingManager.hpp"
#include "platform/engyn/core/Object.hpp"

// "profile.name_set" and "profile.avatar_set" with the editor's source.
class ProfileTrackingManager : public Engyn::Object, public IProfileTrackingManager {
 public:
  static constexpr const char* kEventProfileName = "profile.name_set";
  static constexpr const char* kEventProfileAvatar = "profile.avatar_set";

  explicit ProfileTrackingManager(std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker)
      : _tracker(std::move(tracker)) {}

  void TrackPlayerNameSetting(PlayerNameEditionSource source, bool firstTime) override;
  void TrackPlayerAvatarSetting(PlayerNameEditionSource source, const std::string& avatarId) override;
  // "from_avatar_reward" for FromAvatarReward.
  static std::string SourceText(PlayerNameEditionSource source);

 private:
  // Shared, so the tracker lives at least as long as this object; null is accepted and makes both
  // Track methods return without sending.
  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _tracker;
};
