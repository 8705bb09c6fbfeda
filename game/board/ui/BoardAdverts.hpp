#pragma once
#include <cstdint>
#include <memory>

#include "platform/engyn/core/Action.hpp"

class BaseBoardController;
class IAdsReminderManager;
class InterstitialAdsManager;

// The board's adverts: the interstitial loaded once few words are left and played when the mode
// allows it, and the subscription a board kind keeps to the advert's state. No-ops while no advert
// network is installed. A part of the board controller, which owns it and gives it its services.
class BoardAdverts {
 public:
  explicit BoardAdverts(BaseBoardController& board) : _board(board) {}
  BoardAdverts(const BoardAdverts&) = delete;
  BoardAdverts& operator=(const BoardAdverts&) = delete;

  void TryLoadInterstitialVideo();
  void TryPlayAutoInterstitialAds();
  bool TryPlayInterstitialAds();
  // At a level's start: how many words are left when the interstitial starts loading.
  void StartLevel();
  // The board was closed: the advert's state is followed no more.
  void Close() { _videoStateSubscription.Reset(); }

  void SetServices(std::shared_ptr<::InterstitialAdsManager> interstitial,
                   std::shared_ptr<IAdsReminderManager> reminder);
  const std::shared_ptr<::InterstitialAdsManager>& InterstitialManager() const {
    return _interstitialManager;
  }
  const std::shared_ptr<IAdsReminderManager>& AdsReminderManager() const { return _adsReminderManager; }
  // The campaign board follows the interstitial's state (set by NormalBoardController); dropped by Close.
  void FollowVideoState(Engyn::Subscription subscription) {
    _videoStateSubscription = std::move(subscription);
  }

 private:
  BaseBoardController& _board;
  std::shared_ptr<::InterstitialAdsManager> _interstitialManager;
  std::shared_ptr<IAdsReminderManager> _adsReminderManager;
  int32_t _remainingWordsToStartLoadingVideo = 0;
  Engyn::Subscription _videoStateSubscription;
};
