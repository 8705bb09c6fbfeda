/*
 * Requests an interstitial once the words left fall to a per-level threshold, and plays it later
 * on demand. StartLevel has to run first for each level, since TryLoadInterstitialVideo would
 * otherwise compare against the previous level's threshold.
 */
#include "game/board/ui/BoardAdverts.hpp"

#include "game/ads-notifications/IAdsReminderManager.hpp"
#include "game/ads-notifications/IVideoAdsDataProvider.hpp"
#include "game/ads-notifications/InterstitialAdsManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/model/LevelModel.hpp"
#include "game/modes/GameModeManager.hpp"

void BoardAdverts::SetServices(std::shared_ptr<::InterstitialAdsManager> interstitial,
                               std::shared_ptr<IAdsReminderManager> reminder) {
  _interstitialManager = std::move(interstitial);
  _adsReminderManager = std::move(reminder);
}

void BoardAdverts::StartLevel() {
  const auto& videoAds = _board.Given().VideoAds;
  // Without video ad data the threshold is 0, so loading waits until no words are left. With a
  // threshold of 3, each call made at three words or fewer asks the manager again.
  _remainingWordsToStartLoadingVideo = videoAds ? videoAds->InterstitialRemainingWordsLoading() : 0;
}

// The manager decides; without one nothing is loaded or played.
void BoardAdverts::TryLoadInterstitialVideo() {
  const BoardModel& model = _board.Model();
  if (_interstitialManager && model.GetRemainingWordsToFind() <= _remainingWordsToStartLoadingVideo)
    _interstitialManager->LoadVideo(_board.GetAdsSource(), static_cast<int32_t>(model.CurrentGameType()),
                                    _board.GetAdsCurrentLevel(), true);
}

void BoardAdverts::TryPlayAutoInterstitialAds() {
  const auto& mode = _board.Model().GameModeManager();
  if (mode && mode->AutoPlayInterstitialVideoAllowed()) TryPlayInterstitialAds();
}

// Returns false without a manager or a level; otherwise the answer is PlayVideo's own.
bool BoardAdverts::TryPlayInterstitialAds() {
  const BoardModel& model = _board.Model();
  return _interstitialManager && model.Level() &&
         _interstitialManager->PlayVideo(_board.GetAdsSource(), static_cast<int32_t>(model.CurrentGameType()),
                                         model.Level()->Level());
}
