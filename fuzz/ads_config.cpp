// The back end's ads table through the ads configuration and its interstitial tiers: any table
// reads without throwing, and every lookup answers within the tiers' own values.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/ads-notifications/InterstitialsFrequencyModel.hpp"
#include "game/ads-notifications/VideoAdsModel.hpp"

using namespace Lanternfold::Attributes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> document = ParseFuzzJson(data, size);
  if (!document) return 0;
  VideoAdsModel model;
  model.Init(document->AsDic());
  FuzzCheck(model.IsInitialized(), "the model is not initialised after its read");
  for (const auto& [source, frequency] : model.FrequencyModelsBySource()) {
    // The tiers and their lookups are reached through the concrete type. The check that follows
    // must stay ahead of the loops, because it aborts on a failed cast before the null pointer is
    // used.
    const auto* tiers = dynamic_cast<const InterstitialsFrequencyModel*>(frequency.get());
    FuzzCheck(tiers != nullptr, "a source's tiers are of another kind");
    for (const auto& tier : tiers->Tiers())
      FuzzCheck(tier.LastLevel() >= tier.FirstLevel(), "a tier kept a reversed range");
    // The levels include both ends of the integer range, zero and a negative, where a range
    // comparison is most likely to go wrong.
    for (int32_t level : {INT32_MIN, -1, 0, 1, 10, 1000000, INT32_MAX}) {
      const InterstitialFrequency tier = tiers->GetTier(level);
      // A level that the returned tier does not cover is accepted only if that tier carries the
      // default cooldown, the mark of a fallback answer.
      FuzzCheck(tier.Covers(level) || tier.Cooldown == InterstitialsFrequencyModel::_defaultAdsCooldown,
                "a tier answered for a level it does not cover");
      for (int32_t index : {-1, 0, 1, 5, INT32_MAX}) {
        const int32_t interval = tiers->GetVideoShowInterval(index, level);
        // With no intervals in the tier, only the default frequency is right. Otherwise the answer
        // must equal one of the listed values, even for an index of -1 or far past the end.
        bool known =
            tier.ShowIntervals.empty() && interval == InterstitialsFrequencyModel::_defaultAdsFrequency;
        for (int32_t v : tier.ShowIntervals) known = known || v == interval;
        FuzzCheck(known, "an interval that no tier holds");
      }
    }
    (void)model.GetInterstitialShowInterval(3, source);
    (void)model.GetIterstitialVideosMinimumCooldownByLevelTier(source);
  }
  // Each level the model lists as forced must also be found by its own lookup.
  for (int32_t level : model.ForcedLevels())
    FuzzCheck(model.AreInterstitialAdsForcedInLevel(level), "a forced level reads as not forced");
  return 0;
}
