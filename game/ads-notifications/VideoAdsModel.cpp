/*
 * Turns the ads table into typed settings and answers how often interstitials may show. Init
 * refills the plain settings, the forced levels and one frequency model per level-end source, and
 * sets the initialized flag last. The pacing getters find the source's model through
 * FrequencyModel and hand it the player's highest level, looked up during the call, so progress
 * counts without a new Init. A key that is missing takes its default silently; one of the wrong
 * kind takes it with a logged error.
 */
#include "game/ads-notifications/VideoAdsModel.hpp"

#include <algorithm>
#include <string>

#include "framework/attributes/AttrList.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "game/ads-notifications/AdsConfigValues.hpp"
#include "game/ads-notifications/InterstitialsFrequencyModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

namespace {

void WrongKind(std::string_view key, std::string_view kind) {
  Log::e(Lanternfold::Utils::Format("Ads configuration: \"{0}\" is not {1}; its default is used", key, kind));
}

// The fallback is written before the checks, so both early returns leave a defined value and a
// second parse cannot keep a setting from the first.
void ReadBool(const AttrDic& ads, const char* key, bool& value, bool fallback) {
  value = fallback;
  AttrPtr<Attr> node = ads.Get(key);
  if (AdsConfigValues::IsMissing(node.get())) return;
  if (!node->IsValue()) return WrongKind(key, "a switch");
  value = node->AsValue()->ToBool();
}

void ReadInt(const AttrDic& ads, const char* key, int32_t& value, int32_t fallback) {
  value = fallback;
  AttrPtr<Attr> node = ads.Get(key);
  if (AdsConfigValues::IsMissing(node.get())) return;
  if (!AdsConfigValues::ReadInt(node.get(), value)) {
    // Written again because value went to the parser by reference; the result then does not depend
    // on what a failed read left in it.
    value = fallback;
    WrongKind(key, "a number");
  }
}

// A list under the key, or none (missing, or of the wrong kind with its error).
AttrPtr<AttrList> ReadList(const AttrDic& ads, const char* key) {
  AttrPtr<Attr> node = ads.Get(key);
  if (AdsConfigValues::IsMissing(node.get())) return nullptr;
  if (!node->IsList()) {
    WrongKind(key, "a list");
    return nullptr;
  }
  return node->AsList();
}

}  // namespace

void VideoAdsModel::Init(AttrPtr<Attr> videoAds, AttrPtr<AttrDic> ads) {
  _videoAds = std::move(videoAds);
  Init(ads);
}

void VideoAdsModel::Init(const AttrPtr<AttrDic>& ads) {
  _ads = ads;
  // An empty dictionary stands in for a null table, so the keys below take the ordinary
  // missing-key path to their defaults. It must outlive table, which refers into it. _ads itself
  // stays null in that case.
  const AttrPtr<AttrDic> none = ads ? nullptr : MakeAttr<AttrDic>();
  const AttrDic& table = ads ? *ads : *none;
  // The fallbacks of these reads equal the member initialisers in the header, so these settings
  // read the same before the first Init as after one with an empty table. Change both together.
  ReadBool(table, kRewardedVideosEnabledKey, _rewardedVideosEnabled, false);
  ReadBool(table, kRewardedVideoUiButtonEnabledKey, _rewardedVideoUiButtonEnabled, false);
  ReadInt(table, kRewardedVideoUiButtonMinLevelKey, _rewardedVideoUiButtonMinLevel, 0);
  ReadBool(table, kRewardedVideoUiStorePopupEnabledKey, _rewardedVideoUiStorePopupEnabled, false);
  ReadInt(table, kRewardedVideoMaxPerDayKey, _rewardedVideoMaxPerDay, 0);
  ReadBool(table, kInterstitialVideosEnabledKey, _interstitialVideosEnabled, false);
  ReadInt(table, kInterstitialVideoMinLevelKey, _interstitialVideoMinLevel, 0);
  ReadBool(table, kShowVideoLoadingKey, _showVideoLoading, true);
  ReadInt(table, kInterstitialRemainingWordsLoadingKey, _interstitialRemainingWordsLoading, 1);

  _forcedLevels.clear();
  if (auto forced = ReadList(table, kForcedLevelsKey)) {
    // Counts skipped items too, so the error names the position in the configured list: if the
    // second of three items fails, the log says item 1 and the other two levels are kept.
    int32_t index = -1;
    for (const auto& item : *forced) {
      ++index;
      int32_t level = 0;
      if (AdsConfigValues::ReadInt(item.get(), level)) {
        _forcedLevels.push_back(level);
      } else {
        Log::e(Lanternfold::Utils::Format("Ads configuration: item {0} of \"{1}\" is not a number; skipped",
                                          index, kForcedLevelsKey));
      }
    }
  }

  // Drops the models of the previous parse, so a raw pointer from FrequencyModel must not be kept
  // across an Init.
  _frequencyModels.clear();
  for (const auto& [source, key] : {std::pair{AdsSource::PushLevelEnd, kSagaMapFrequencyKey},
                                    std::pair{AdsSource::PushLevelEndMultiplayer, kMultiplayerFrequencyKey},
                                    std::pair{AdsSource::PushLevelEndTrivia, kTriviaFrequencyKey}}) {
    auto conditions = ReadList(table, key);
    // A source without a list still gets a default-built model, so after Init the lookup finds an
    // entry for these three sources.
    _frequencyModels[source] = std::make_shared<InterstitialsFrequencyModel>(
        conditions ? InterstitialsFrequencyModel::Parse(*conditions, key) : InterstitialsFrequencyModel());
  }
  _isInitialized = true;
}

int32_t VideoAdsModel::PlayerLevel() {
  // The configuration model makes this model, not the container; and the player may be made after
  // the configuration is parsed, so it is looked up at each reading.
  auto player = Lanternfold::Dependency::Services::Find<PlayerModel>();  // not made by the container
  // Without a player the level counts as 0, and the frequency model is asked with that level.
  return player ? player->GetLanguagesProgressionData().MaxLevel() : 0;
}

// Null before the first Init and for a source outside the three level-end ones; the getters below
// turn that into 0. The map keeps ownership.
const IInterstitialsFrequencyModel* VideoAdsModel::FrequencyModel(AdsSource source) const {
  if (!_isInitialized) return nullptr;
  auto it = _frequencyModels.find(source);
  return it == _frequencyModels.end() ? nullptr : it->second.get();
}

int64_t VideoAdsModel::GetIterstitialVideosMinimumCooldownByLevelTier(AdsSource source) const {
  const auto* model = FrequencyModel(source);
  return model ? model->GetCooldown(PlayerLevel()) : 0;
}

int32_t VideoAdsModel::GetInterstitialShowInterval(int32_t index, AdsSource source) const {
  const auto* model = FrequencyModel(source);
  return model ? model->GetVideoShowInterval(index, PlayerLevel()) : 0;
}

// Answers from the list alone, without looking at the interstitial switch or minimum level; a
// caller that depends on those asks for them separately.
bool VideoAdsModel::AreInterstitialAdsForcedInLevel(int32_t level) const {
  return std::find(_forcedLevels.begin(), _forcedLevels.end(), level) != _forcedLevels.end();
}
