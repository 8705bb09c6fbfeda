/*
 * Turns a player's name or avatar change into one analytics event. Both tracking methods build a
 * dictionary with the translated edit source and one field of their own, nest it under "profile"
 * and hand it to the shared tracker. Nothing is kept between calls.
 */
#include "game/progression/ProfileTrackingManager.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "game/analytics/TrackingNames.hpp"

using namespace Lanternfold::Attributes;

namespace {

AttrPtr<AttrDic> ProfileData(PlayerNameEditionSource source) {
  auto profile = MakeAttr<AttrDic>();
  profile->SetValue("edit_source", ProfileTrackingManager::SourceText(source));
  return profile;
}

AttrPtr<AttrDic> Wrapped(const AttrPtr<AttrDic>& profile) {
  auto data = MakeAttr<AttrDic>();
  data->Set("profile", profile);
  return data;
}

}  // namespace

std::string ProfileTrackingManager::SourceText(PlayerNameEditionSource source) {
  // Indexed by the enum's numeric value, so the entries must stay in the order of
  // PlayerNameEditionSource.
  static constexpr const char* kNames[] = {"Unknown",
                                           "FromRankings",
                                           "FromAvatarReward",
                                           "FromPlayerProfile",
                                           "FromPlayerProfileFirstTime",
                                           "FromMultiplayer",
                                           "FromEvent"};
  const auto index = static_cast<size_t>(source);
  // A value outside the table is reported as "Unknown": 7 is not below the 7 entries, and a
  // negative value wraps to a huge size_t.
  return TrackingNames::GetTrackingString(
      std::string_view(index < std::size(kNames) ? kNames[index] : kNames[0]));
}

void ProfileTrackingManager::TrackPlayerNameSetting(PlayerNameEditionSource source, bool firstTime) {
  // Without a tracker the event is dropped, not queued.
  if (!_tracker) return;
  AttrPtr<AttrDic> profile = ProfileData(source);
  profile->SetValue("first_time", firstTime);
  _tracker->TrackEvent(kEventProfileName, Wrapped(profile), nullptr);
}

void ProfileTrackingManager::TrackPlayerAvatarSetting(PlayerNameEditionSource source,
                                                      const std::string& avatarId) {
  if (!_tracker) return;
  AttrPtr<AttrDic> profile = ProfileData(source);
  profile->SetValue("avatar_id", avatarId);
  _tracker->TrackEvent(kEventProfileAvatar, Wrapped(profile), nullptr);
}
