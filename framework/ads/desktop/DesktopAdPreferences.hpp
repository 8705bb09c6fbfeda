#pragma once
#include <string_view>

namespace Engyn {
class Prefs;
}

namespace Lanternfold::Ads {

// The desktop networks' development switches, kept in the engine's preferences. A value that is
// not a number, or is negative, reads as the default.
struct DesktopAdPreferences {
  static constexpr const char* NoFillKey = "DesktopAds.NoFill";
  static constexpr const char* ShowFailsKey = "DesktopAds.ShowFails";
  static constexpr const char* RewardLateSecondsKey = "DesktopAds.RewardLateSeconds";
  static constexpr const char* NoRewardKey = "DesktopAds.NoReward";

  bool NoFill = false;
  bool ShowFails = false;
  float RewardLateSeconds = 0;
  bool NoReward = false;

  static DesktopAdPreferences Read(const Engyn::Prefs& prefs);
  // The preferences' number text: a whole or decimal number of 0 or more; -1 for anything else.
  static double ParseNumber(std::string_view text);
};

}  // namespace Lanternfold::Ads
