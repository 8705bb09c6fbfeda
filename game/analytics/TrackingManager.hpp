#pragma once
#include <memory>

#include "framework/attributes/AttrDic.hpp"
#include "game/analytics/EconomyEvents.hpp"
#include "game/analytics/FunnelTracking.hpp"
#include "game/analytics/LevelTracking.hpp"
#include "game/analytics/NotificationEvents.hpp"
#include "game/analytics/ScreenEvents.hpp"
#include "game/analytics/SocialEvents.hpp"
#include "game/analytics/TrackingContext.hpp"
#include "game/analytics/TrackingNames.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {
class IEventTracker;
}
class ForwardingEconomyTracker;
class PlayerModel;

// The game's analytics: game facts become named events for the tracker, each carrying the
// campaign language. Its parts track one concern each, held by value under their names
// (`tracking.Levels.LevelEnd(data)`, `tracking.Economy.EconomyTrack(change)`); a feature adds
// its own part beside them. Without a tracker only the parts' sinks hear of the events.
class TrackingManager : public Engyn::Object {
 public:
  // Sinks only, until the tracker is set up.
  TrackingManager();
  // Both required; Init() runs once after.
  TrackingManager(std::shared_ptr<PlayerModel> player,
                  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker);
  ~TrackingManager() override;

  // Starts the funnel and adds "language" to every event the tracker sends.
  void Init();
  void CommonDataTrack(Lanternfold::Attributes::AttrDic& data);

  // One step of the new-player funnel (virtual: a screen's test hears the steps it tracks).
  virtual void TrackFunnelStep(FunnelStep step) { Funnel.TrackFunnelStep(step); }

  // The wallet's tracker: every change it hears of goes to Economy, while this manager lives.
  const std::shared_ptr<IEconomyTracker>& WalletTracker() const { return _walletTracker; }

  // What every event carries; a feature's own tracker reads it too.
  const TrackingContext& Context() const { return _context; }

 private:
  TrackingContext _context;

 public:
  FunnelTracking Funnel;
  LevelTracking Levels{_context, Funnel};
  EconomyEvents Economy{_context};
  ScreenEvents Screens{_context};
  NotificationEvents Notifications{_context};
  SocialEvents Social{_context};

 private:
  void ForwardEconomy();

  std::shared_ptr<ForwardingEconomyTracker> _economyForwarder;
  std::shared_ptr<IEconomyTracker> _walletTracker;
};
