/*
 * Answers a placement request with a timer and a wall request with the placeholder overlay, whose
 * closing, completion or destruction is turned into survey events. These three endings all go
 * through Dismissed, and a completed survey raises RewardReceived before it. A wall request made
 * while a wall is up is ignored without an event.
 */
#include "framework/ads/desktop/DesktopSurveyNetwork.hpp"

#include <utility>

#include "framework/utils/EngynCoroutineRunnerExtensions.hpp"
#include "platform/engyn/app/Prefs.hpp"

namespace Lanternfold::Ads {

DesktopSurveyNetwork::DesktopSurveyNetwork(std::shared_ptr<Utils::ICoroutineRunner> runner)
    : _runner(std::move(runner)),
      _preferences([] { return DesktopAdPreferences::Read(Engyn::Prefs::Current()); }) {}

// Empties the callbacks because they hold a bare this and the overlay can outlive the network.
DesktopSurveyNetwork::~DesktopSurveyNetwork() {
  _life.Revoke();
  if (auto overlay = _overlay.Lock()) {
    overlay->OnClosed = nullptr;
    overlay->OnCompleted = nullptr;
    overlay->OnGone = nullptr;
  }
}

void DesktopSurveyNetwork::SetPreferences(DesktopAdPreferences preferences) {
  _preferences = [preferences] { return preferences; };
}

void DesktopSurveyNetwork::InitPlacement(const std::string& placementId) {
  if (!_runner || placementId.empty()) return;
  LifeGuard guard = _life.Guard();
  Utils::EngynCoroutineRunnerExtensions::ActionDelayerWithRealSeconds(
      *_runner,
      [this, guard, placementId] {
        if (!guard) return;
        // NoFill does not hold the event back: the placement is announced as unavailable instead.
        _events.PlacementReady.Raise(TRPlacement{placementId, !_preferences().NoFill, 0});
      },
      PlacementDelay);
}

void DesktopSurveyNetwork::ShowSurveyWall(const TRPlacement& placement) {
  if (Overlay()) return;
  auto overlay = FakeAdOverlayController::Push(FakeAdOverlayController::Kind::SurveyWall,
                                               placement.placementIdentifier, 0);
  // The survey network has no show failure: a wall that cannot open is dismissed at once.
  if (!overlay) {
    Dismissed(placement);
    return;
  }
  _overlay = overlay;
  overlay->OnClosed = [this, placement] { Dismissed(placement); };
  overlay->OnGone = [this, placement](bool) { Dismissed(placement); };
  overlay->OnCompleted = [this, placement] {
    _events.RewardReceived.Raise(TRReward{placement.placementIdentifier, CompletedReward});
    Dismissed(placement);
  };
  _events.SurveyWallOpened.Raise(placement);
}

void DesktopSurveyNetwork::Dismissed(const TRPlacement& placement) {
  // Cleared first, so a handler of the dismissal can open the next wall; ShowSurveyWall returns
  // early while Overlay() finds one.
  _overlay = nullptr;
  _events.SurveyWallDismissed.Raise(placement);
}

}  // namespace Lanternfold::Ads
