/*
 * Reads the desktop ad settings from stored preferences, whether saved as text, integer or float.
 * Number brings these to one double, with -1 meaning no usable value; Read then changes only the
 * fields that have one.
 */
#include "framework/ads/desktop/DesktopAdPreferences.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/engyn/app/Prefs.hpp"

namespace Lanternfold::Ads {

namespace {
// The value under `key` as a number of 0 or more; -1 when missing or unusable.
double Number(const Engyn::Prefs& prefs, const char* key) {
  if (!prefs.HasKey(key)) return -1;
  const std::string text = prefs.GetString(key, "");
  if (!text.empty()) return DesktopAdPreferences::ParseNumber(text);
  // The smallest int32_t marks an entry that is not an integer, so a stored -5 is told apart from
  // it and refused here.
  constexpr int32_t noInt = std::numeric_limits<int32_t>::min();
  if (const int32_t i = prefs.GetInt(key, noInt); i != noInt) return i >= 0 ? i : -1;
  const float f = prefs.GetFloat(key, -1.f);
  return std::isfinite(f) && f >= 0 ? f : -1;
}
}  // namespace

double DesktopAdPreferences::ParseNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [last, ec] = std::from_chars(text.data(), end, value);
  // 1.5 passes, 1.5s leaves text over, and inf or nan parse but fail isfinite.
  if (text.empty() || ec != std::errc() || last != end || !std::isfinite(value) || value < 0) return -1;
  return value;
}

DesktopAdPreferences DesktopAdPreferences::Read(const Engyn::Prefs& prefs) {
  DesktopAdPreferences out;
  // A value above 0 switches the flag on, 0.5 included; 0 switches it off.
  if (const double v = Number(prefs, NoFillKey); v >= 0) out.NoFill = v != 0;
  if (const double v = Number(prefs, ShowFailsKey); v >= 0) out.ShowFails = v != 0;
  // Capped, since converting a double beyond float's range is undefined: 1e300 becomes the largest
  // float.
  if (const double v = Number(prefs, RewardLateSecondsKey); v >= 0)
    out.RewardLateSeconds =
        static_cast<float>(std::min(v, static_cast<double>(std::numeric_limits<float>::max())));
  if (const double v = Number(prefs, NoRewardKey); v >= 0) out.NoReward = v != 0;
  return out;
}

}  // namespace Lanternfold::Ads
