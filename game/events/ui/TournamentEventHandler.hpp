#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/events/TournamentScoreReport.hpp"
#include "game/modes/campaign/ui/NoEventModeHandlers.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

class EndLevelPopupController;
class GameModel;
class OfferPopupUIHandler;
class TournamentEventModel;
class TournamentStartLevelPopupHandler;
class TrackingManager;
namespace Lanternfold::ServerSync {
class ICommandQueue;
}

// What a tournament's bundle works with, given by member injection as the bundle is made (each
// may be none).
struct TournamentBundleServices : Engyn::Object {
  std::shared_ptr<Lanternfold::ServerSync::ICommandQueue> CommandQueue;
  std::shared_ptr<TrackingManager> Tracking;
  std::shared_ptr<OfferPopupUIHandler> OfferPopups;
  std::shared_ptr<GameModel> Game;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<TournamentBundleServices>& d);
};

// The campaign's bundle (plain or infinite) while a tournament is current or next: the
// tournament's start of a level, which gathers the level's points, the report of a won level's
// score, and the end-level popup's flight of the won points into the events button.
class TournamentEventHandler : public NoEventModeHandlers {
 public:
  static constexpr float kFlightDuration = 0.5f;
  static constexpr float kFlightInterval = 0.1f;
  static constexpr float kFirstWait = 1.f;
  static constexpr const char* kLandSound = "sfx_travel_points";
  static constexpr const char* kTrackingSource = "map";

  // `makeLoader` makes the ranking loaders of a report; the back end's by default.
  TournamentEventHandler(const std::shared_ptr<PlayerModel>& playerModel,
                         std::shared_ptr<TournamentEventModel> tournament, bool isInfiniteContent,
                         TournamentScoreReport::LoaderFactory makeLoader = {});
  ~TournamentEventHandler() override;

  const std::shared_ptr<TournamentEventModel>& Tournament() const { return _tournament; }
  TournamentStartLevelPopupHandler& StartHandler() const { return *_startHandler; }
  const TournamentScoreReport& Report() const { return *_report; }
  bool TournamentFinished() const { return _tournamentFinished; }

  void OnPointsGiven(int64_t pointsGiven, int64_t newScore, const std::string& tournamentId);
  void OnTournamentFinished() { _tournamentFinished = true; }
  // The end-level popup's hook: the points' flight as a routine on the popup, then `endAction`.
  void EndLevelAndAnimationAction(EndLevelPopupController& popup, std::function<void()> endAction);

  const Liveness& Life() const { return _life; }

 private:
  Engyn::Routine DoTournamentAnimation(Engyn::Ref<EndLevelPopupController> popup,
                                       std::function<void()> endAction);

  TournamentBundleServices _services;
  int32_t _iconsCreated = 0;
  // The position shown on the events button while the icons land.
  std::optional<double> _shownPosition;
  std::unique_ptr<TournamentScoreReport> _report;
  bool _tournamentFinished = false;
  std::shared_ptr<TournamentEventModel> _tournament;
  TournamentStartLevelPopupHandler* _startHandler = nullptr;  // owned by the bundle
  Engyn::Subscription _pointsGiven, _finished;
  Liveness _life;  // last: ends the routines' and tweens' guards first
};
