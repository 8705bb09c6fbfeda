#pragma once
#include <memory>

#include "framework/server-sync/IEventTracker.hpp"
#include "framework/tutorial/IAdditionalTrackingDataSource.hpp"
#include "framework/tutorial/ITutorialObserver.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Tutorial {

// Tracks every tutorial moment as a "game.funnel" event. A tracking-data action switches the
// funnel data for the steps after it, until another switches it or the tutorial completes.
class EventTrackerTutorialObserver : public Engyn::Object, public ITutorialObserver {
 public:
  EventTrackerTutorialObserver();

  void OnStepStarted(ITutorial* tutorial, ITutorialStep* step) override;
  void OnStepCompleted(ITutorial* tutorial, ITutorialStep* step) override;
  void OnCheckpointReached(ITutorial* tutorial, const std::string& checkpoint) override;
  void OnTriggered(ITutorial* tutorial) override;
  void OnCompleted(ITutorial* tutorial) override;
  void OnReset(ITutorial* tutorial) override;

  const std::shared_ptr<IAdditionalTrackingDataSource>& AdditionalDataSource() const {
    return _additionalDataSource;
  }
  void SetAdditionalDataSource(std::shared_ptr<IAdditionalTrackingDataSource> source) {
    _additionalDataSource = std::move(source);
  }
  // The current source, or the default one when none is set.
  const std::shared_ptr<IAdditionalTrackingDataSource>& CurrentAdditionalDataSource() const;
  void SetCurrentAdditionalDataSource(std::shared_ptr<IAdditionalTrackingDataSource> source) {
    _currentAdditionalDataSource = std::move(source);
  }
  // Resolved from the services at first use when none was set.
  const std::shared_ptr<ServerSync::IEventTracker>& EventTracker();
  void SetEventTracker(std::shared_ptr<ServerSync::IEventTracker> tracker) {
    _eventTracker = std::move(tracker);
  }

 private:
  void Track(const std::optional<ServerSync::FunnelOperation>& op);

  std::shared_ptr<IAdditionalTrackingDataSource> _additionalDataSource;
  std::shared_ptr<IAdditionalTrackingDataSource> _currentAdditionalDataSource;
  std::shared_ptr<ServerSync::IEventTracker> _eventTracker;
};

// Does nothing on any moment: a placeholder in configurations.
class LoggingTutorialObserver : public Engyn::Object, public ITutorialObserver {
 public:
  static std::shared_ptr<LoggingTutorialObserver> Create() {
    return std::make_shared<LoggingTutorialObserver>();
  }
  const std::string& Name() const { return _name; }

  void OnStepStarted(ITutorial*, ITutorialStep*) override {}
  void OnStepCompleted(ITutorial*, ITutorialStep*) override {}
  void OnCheckpointReached(ITutorial*, const std::string&) override {}
  void OnTriggered(ITutorial*) override {}
  void OnCompleted(ITutorial*) override {}
  void OnReset(ITutorial*) override {}

  std::string _name;
};

}  // namespace Lanternfold::Tutorial
