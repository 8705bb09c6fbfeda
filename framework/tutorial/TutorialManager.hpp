#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/tutorial/ITutorial.hpp"
#include "framework/tutorial/ITutorialConfig.hpp"
#include "framework/tutorial/ITutorialManager.hpp"
#include "framework/tutorial/ITutorialManagerModelSource.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Tutorial {

// Builds a tutorial for each configured one that is repeatable or unfinished when the game has
// loaded, polls them every frame on the unscaled clock and keeps at most one active. Finished
// tutorials and checkpoints go to the player's record, each behind its save flag.
class TutorialManager : public Engyn::Object,
                        public virtual Engyn::IDisposable,
                        public Utils::IDeltaUpdateable<float>,
                        public ITutorialManager,
                        public ITutorialObserver {
 public:
  static void DescribeDependencies(Dependency::InjectionDescriptor<TutorialManager>& d) {
    d.Field(&TutorialManager::_scheduler, Dependency::OptionalDependency());
    d.Field(&TutorialManager::_configSource, Dependency::RequiredDependency());
    d.Field(&TutorialManager::_modelSource, Dependency::RequiredDependency());
    d.Field(&TutorialManager::_tutorialFactory, Dependency::RequiredDependency());
    d.Property(&TutorialManager::AppEvents, &TutorialManager::SetAppEvents, Dependency::RequiredDependency());
  }

  TutorialManager();
  ~TutorialManager() override;

  const std::shared_ptr<AppEvents::IAppEvents>& AppEvents() const { return _appEvents; }
  // Moves the game-was-loaded and game-will-restart handlers (priority 0) to these events.
  void SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents);

  bool HasActive() const override { return _activeTutorial != nullptr; }
  bool HasCompletedTutorial(const std::string& tutorialName) const override;
  bool Run(const std::string& tutorialName, const std::string& stepName) override;
  void AddObserver(std::shared_ptr<ITutorialObserver> observer) override;
  void RemoveObserver(const ITutorialObserver* observer) override;
  bool ForceComplete(const std::string& tutorialName);
  void ForceAddTutorial(const ITutorialConfig& config);
  // Builds the tutorials unless running; throws InvalidOperationError on a configuration fault,
  // leaving the manager stopped and unscheduled.
  void Start();
  void Update(float elapsed) override;
  void Dispose() override { ResetManager(); }

  bool Running() const { return _running; }
  const std::vector<std::shared_ptr<ITutorial>>& Tutorials() const { return _tutorials; }
  const std::shared_ptr<ITutorial>& ActiveTutorial() const { return _activeTutorial; }

  void OnStepStarted(ITutorial* tutorial, ITutorialStep* step) override;
  void OnStepCompleted(ITutorial* tutorial, ITutorialStep* step) override;
  void OnCheckpointReached(ITutorial* tutorial, const std::string& checkpoint) override;
  void OnTriggered(ITutorial* tutorial) override;
  void OnCompleted(ITutorial* tutorial) override;
  void OnReset(ITutorial* tutorial) override;

  std::shared_ptr<Utils::IUpdateScheduler> _scheduler;
  std::shared_ptr<ITutorialManagerConfigSource> _configSource;
  std::shared_ptr<ITutorialManagerModelSource> _modelSource;
  std::shared_ptr<ITutorialFactory> _tutorialFactory;

 private:
  class Forwarder;

  void OnGameWasLoaded() { Start(); }
  void OnGameWillRestart();
  void ResetManager();
  void AddTutorial(const ITutorialConfig& config);
  std::shared_ptr<ITutorialManagerConfig> Config() const;
  std::shared_ptr<ITutorialManagerModel> Model() const;
  bool SaveCompleted() const;
  bool SaveCheckpoints() const;
  bool GatedCompleted(const std::string& name) const;
  std::string GatedCheckpoint(const std::string& name) const;
  void RecordCompleted(const std::string& name);
  // The manager as its tutorials' observer: they are its own parts, so the handle owns nothing.
  std::shared_ptr<ITutorialObserver> Self() { return {std::shared_ptr<void>(), this}; }
  template <class F>
  void Relay(F&& f);

  std::shared_ptr<AppEvents::IAppEvents> _appEvents;
  std::vector<std::shared_ptr<ITutorial>> _tutorials;
  std::vector<std::string> _tutorialNames;
  std::vector<std::shared_ptr<ITutorialObserver>> _observers;
  bool _running = false;
  std::shared_ptr<ITutorial> _activeTutorial;
  std::shared_ptr<Forwarder> _forwarder;
};

}  // namespace Lanternfold::Tutorial
