/*
 * Turns the configured list of tiers into a model that answers by player level. Parse walks the
 * list in order, dropping entries with no usable level range and keeping those with a bad cooldown
 * or frequency in reduced form. Lookups go through GetTier, which falls back to a built-in default
 * tier, so callers get an answer for every level.
 */
#include "game/ads-notifications/InterstitialsFrequencyModel.hpp"

#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "game/ads-notifications/AdsConfigValues.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

namespace {

// "levels": [first, last]; a missing list reads [0, 0].
bool ReadLevels(const AttrDic& tier, Engyn::IntRange& range) {
  AttrPtr<Attr> node = tier.Get("levels");
  if (AdsConfigValues::IsMissing(node.get())) {
    range = {0, 0};
    return true;
  }
  if (!node->IsList()) return false;
  const auto levels = node->AsList();
  int32_t first = 0;
  int32_t last = 0;
  // Requiring last >= first keeps the count from going negative.
  if (levels->Count() != 2 || !AdsConfigValues::ReadInt(levels->Get(0).get(), first) ||
      !AdsConfigValues::ReadInt(levels->Get(1).get(), last) || last < first)
    return false;
  // The length of [INT32_MIN, INT32_MAX] does not fit: such a tier is clipped to the int range.
  const int64_t count = static_cast<int64_t>(last) - first;
  // The count is the distance, not the number of levels: [5, 12] is stored as from 5, count 7, and
  // covers 5 to 12; [8, 8] has count 0 and covers level 8. [-1, 2147483647] is clipped to count
  // 2147483647 and so ends at 2147483646.
  range = {first, static_cast<int32_t>(count > INT32_MAX ? INT32_MAX : count)};
  return true;
}

}  // namespace

InterstitialsFrequencyModel InterstitialsFrequencyModel::Parse(const AttrList& conditions,
                                                               std::string_view key) {
  std::vector<InterstitialFrequency> tiers;
  int32_t index = -1;
  for (const auto& item : conditions) {
    // Advanced before the checks, so skipped entries count too and the logs give the position in
    // the configured list.
    ++index;
    if (!item || !item->IsDic()) {
      Log::e(Lanternfold::Utils::Format("Ads configuration: tier {0} of \"{1}\" is not a dictionary; skipped",
                                        index, key));
      continue;
    }
    const auto dic = item->AsDic();
    InterstitialFrequency tier;
    if (!ReadLevels(*dic, tier.LevelsRange)) {
      Log::e(Lanternfold::Utils::Format(
          "Ads configuration: tier {0} of \"{1}\" has no \"levels\" [first, last] in order; skipped", index,
          key));
      continue;
    }
    AttrPtr<Attr> cooldown = dic->Get("cooldown");
    if (!AdsConfigValues::IsMissing(cooldown.get()) &&
        !AdsConfigValues::ReadInt(cooldown.get(), tier.Cooldown)) {
      // Set back to 0 so the result does not depend on what the failed read left there. The tier
      // itself is kept.
      tier.Cooldown = 0;
      Log::e(Lanternfold::Utils::Format(
          "Ads configuration: the \"cooldown\" of tier {0} of \"{1}\" is not a number", index, key));
    }
    AttrPtr<Attr> frequency = dic->Get("frequency");
    // A tier without a frequency stays valid with an empty interval list; GetVideoShowInterval
    // handles that case.
    if (!AdsConfigValues::IsMissing(frequency.get())) {
      if (!frequency->IsDic()) {
        Log::e(Lanternfold::Utils::Format(
            "Ads configuration: the \"frequency\" of tier {0} of \"{1}\" is not a dictionary", index, key));
      } else {
        // The values in the order they appear; their keys mean nothing.
        for (const auto& [name, value] : *frequency->AsDic()) {
          int32_t interval = 0;
          if (AdsConfigValues::ReadInt(value.get(), interval)) {
            // A skipped entry leaves no gap: if the second of three values is unusable, the third
            // moves to index 1.
            tier.ShowIntervals.push_back(interval);
          } else {
            Log::e(Lanternfold::Utils::Format(
                "Ads configuration: the frequency \"{0}\" of tier {1} of \"{2}\" is not a number; skipped",
                std::string(name), index, key));
          }
        }
      }
    }
    tiers.push_back(std::move(tier));
  }
  return InterstitialsFrequencyModel(std::move(tiers));
}

InterstitialFrequency InterstitialsFrequencyModel::DefaultTier() {
  InterstitialFrequency tier;
  tier.Cooldown = _defaultAdsCooldown;
  tier.LevelsRange = _defaultLevelRange;
  tier.ShowIntervals.assign(std::begin(_defaultAdsIntervals), std::end(_defaultAdsIntervals));
  return tier;
}

InterstitialFrequency InterstitialsFrequencyModel::GetTier(int32_t level) const {
  // The first match wins, so order matters where tiers overlap: with [1, 10] before [5, 20], level
  // 7 gets the first.
  for (const auto& tier : _tiers)
    if (tier.Covers(level)) return tier;
  Log::e("Interstitial tier for level " + std::to_string(level) +
         " was not found. Return default Interstitial Tier.");
  return DefaultTier();
}

int32_t InterstitialsFrequencyModel::GetCooldown(int32_t level) const {
  return GetTier(level).Cooldown;
}

int32_t InterstitialsFrequencyModel::GetVideoShowInterval(int32_t index, int32_t level) const {
  const InterstitialFrequency tier = GetTier(level);
  // Must come before the last line, because back() on an empty vector is undefined.
  if (tier.ShowIntervals.empty()) return _defaultAdsFrequency;
  // A negative index is read as the first.
  if (index < 0) index = 0;
  const auto i = static_cast<size_t>(index);
  // With intervals {3, 5}, index 0 gives 3, index 1 gives 5, and index 9 also gives 5.
  return i < tier.ShowIntervals.size() ? tier.ShowIntervals[i] : tier.ShowIntervals.back();
}
