#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/ads-notifications/IInterstitialsFrequencyModel.hpp"
#include "game/ads-notifications/IVideoAdsDataProvider.hpp"
#include "platform/engyn/core/Object.hpp"

// The ads configuration: the "ads" table of the globals (key/value rows), read again at each parse
// of the configuration; the "videoads"/"globals" tab is kept as read. A key of the wrong kind reads
// as its default with one error; nothing here throws.
class VideoAdsModel : public Engyn::Object, public IVideoAdsDataProvider {
 public:
  static constexpr const char* kRewardedVideosEnabledKey = "rewarded_videos_enabled";
  static constexpr const char* kRewardedVideoUiButtonEnabledKey = "rewarded_videos_board_button_enabled";
  static constexpr const char* kRewardedVideoUiButtonMinLevelKey = "rewarded_videos_board_button_min_level";
  static constexpr const char* kRewardedVideoUiStorePopupEnabledKey = "rewarded_videos_store_popup_enabled";
  static constexpr const char* kRewardedVideoMaxPerDayKey = "rewarded_videos_board_and_store_max_per_day";
  static constexpr const char* kInterstitialVideosEnabledKey = "interstitial_videos_enabled";
  static constexpr const char* kInterstitialVideoMinLevelKey = "interstitial_videos_min_level";
  static constexpr const char* kShowVideoLoadingKey = "videos_show_loading";
  static constexpr const char* kInterstitialRemainingWordsLoadingKey = "interstitial_remaining_words_loading";
  static constexpr const char* kForcedLevelsKey = "interstitial_videos_saga_map_forced_levels";
  static constexpr const char* kSagaMapFrequencyKey = "interstitial_videos_saga_map_frequency_conditions";
  static constexpr const char* kMultiplayerFrequencyKey =
      "interstitial_videos_multiplayer_frequency_conditions";
  static constexpr const char* kTriviaFrequencyKey = "interstitial_videos_trivia_frequency_conditions";

  using FrequencyModels = std::map<AdsSource, std::shared_ptr<IInterstitialsFrequencyModel>>;

  // The configuration model's call: keeps the "videoads" tab, then reads the ads table.
  virtual void Init(Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> videoAds,
                    Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> ads);
  // Reads every key of the ads table (none reads as an empty table) and rebuilds the three
  // level-end sources' tiers.
  void Init(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& ads);

  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& VideoAds() const {
    return _videoAds;
  }
  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& Ads() const { return _ads; }

  bool RewardedVideosEnabled() const override { return _rewardedVideosEnabled; }
  bool RewardedVideoUiButtonEnabled() const override { return _rewardedVideoUiButtonEnabled; }
  bool RewardedVideoUiStorePopupEnabled() const override { return _rewardedVideoUiStorePopupEnabled; }
  int32_t RewardedVideoMaxPerDay() const override { return _rewardedVideoMaxPerDay; }
  int32_t RewardedVideoUiButtonMinLevel() const override { return _rewardedVideoUiButtonMinLevel; }
  bool InterstitialVideosEnabled() const override { return _interstitialVideosEnabled; }
  int32_t InterstitialVideoMinLevel() const override { return _interstitialVideoMinLevel; }
  int32_t InterstitialRemainingWordsLoading() const override { return _interstitialRemainingWordsLoading; }
  int64_t GetIterstitialVideosMinimumCooldownByLevelTier(AdsSource source) const override;
  int32_t GetInterstitialShowInterval(int32_t index, AdsSource source) const override;
  bool AreInterstitialAdsForcedInLevel(int32_t level) const override;
  bool ShowVideoLoading() const override { return _showVideoLoading; }

  bool IsInitialized() const { return _isInitialized; }
  const std::vector<int32_t>& ForcedLevels() const { return _forcedLevels; }
  const FrequencyModels& FrequencyModelsBySource() const { return _frequencyModels; }

 private:
  // The highest level reached over every campaign language, read at the moment of the call.
  static int32_t PlayerLevel();
  const IInterstitialsFrequencyModel* FrequencyModel(AdsSource source) const;

  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> _videoAds;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> _ads;
  bool _rewardedVideosEnabled = false;
  bool _rewardedVideoUiButtonEnabled = false;
  bool _rewardedVideoUiStorePopupEnabled = false;
  bool _interstitialVideosEnabled = false;
  bool _showVideoLoading = true;
  int32_t _rewardedVideoUiButtonMinLevel = 0;
  int32_t _rewardedVideoMaxPerDay = 0;
  int32_t _interstitialVideoMinLevel = 0;
  int32_t _interstitialRemainingWordsLoading = 1;
  std::vector<int32_t> _forcedLevels;
  FrequencyModels _frequencyModels;
  bool _isInitialized = false;
};
