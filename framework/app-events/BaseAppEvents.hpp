#pragma once
#include <memory>

#include "framework/app-events/AppMoments.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

namespace Lanternfold::AppEvents {

// The scene component that owns the app's moment lists and runs the after-game-was-loaded
// routines as its own engine routines (they end when it is destroyed). Platform components
// derive from it and turn their platform's notices into list runs.
class BaseAppEvents : public Engyn::Behaviour, public IAppEvents, public Utils::ICoroutineRunner {
  ENGYN_TYPE(BaseAppEvents, (Engyn::Behaviour))

 public:
  BaseAppEvents();
  ~BaseAppEvents() override;

  Utils::PriorityAction<>& WillGoBackground() override { return _moments.WillGoBackground(); }
  Utils::PriorityAction<>& WasOnBackground() override { return _moments.WasOnBackground(); }
  Utils::PriorityAction<>& GameWasLoaded() override { return _moments.GameWasLoaded(); }
  Utils::PriorityCoroutineAction<>& AfterGameWasLoaded() override { return _moments.AfterGameWasLoaded(); }
  Utils::PriorityAction<>& MainTutorialFinished() override { return _moments.MainTutorialFinished(); }
  Utils::PriorityAction<>& GameWillRestart() override { return _moments.GameWillRestart(); }

  void AddWasCovered(const Engyn::Action<>& l) override { _moments.WasCovered().Add(l); }
  void RemoveWasCovered(const Engyn::Action<>& l) override { _moments.WasCovered().Remove(l); }
  void AddReceivedMemoryWarning(const Engyn::Action<>& l) override {
    _moments.ReceivedMemoryWarning().Add(l);
  }
  void RemoveReceivedMemoryWarning(const Engyn::Action<>& l) override {
    _moments.ReceivedMemoryWarning().Remove(l);
  }
  void AddOpenedFromSource(const Engyn::Action<const AppSource&>& l) override {
    _moments.OpenedFromSource().Add(l);
  }
  void RemoveOpenedFromSource(const Engyn::Action<const AppSource&>& l) override {
    _moments.OpenedFromSource().Remove(l);
  }
  void AddApplicationQuit(const Engyn::Action<>& l) override { _moments.ApplicationQuit().Add(l); }
  void RemoveApplicationQuit(const Engyn::Action<>& l) override { _moments.ApplicationQuit().Remove(l); }
  std::optional<AppSource> Source() const override { return _moments.Source(); }

  void TriggerMemoryWarning() override { _moments.ReceivedMemoryWarning().Raise(); }
  void TriggerApplicationQuit() override { _moments.ApplicationQuit().Raise(); }
  void TriggerWillGoBackground() override { _moments.WillGoBackground().Run(); }
  void TriggerWasOnBackground() override { _moments.WasOnBackground().Run(); }
  void TriggerGameWasLoaded() override;
  void TriggerGameWillRestart() override { _moments.GameWillRestart().Run(); }

  // Empties the lists (entries and levels) and drops the covered, memory-warning and
  // opened-from-source listeners; the quit listeners and the source stay.
  void Dispose() override;

  // An engine routine on this component: its first step runs at once.
  Engyn::Routine StartCoroutine(Engyn::Routine routine) override;
  void StopCoroutine(const Engyn::Routine& routine) override;

 protected:
  void OnDestroy() override;

  // For the platform components.
  void SetSource(AppSource source) { _moments.SetSource(std::move(source)); }
  void RaiseWasCovered() { _moments.WasCovered().Raise(); }
  void RaiseOpenedFromSource() { _moments.RaiseOpenedFromSource(); }

 private:
  class Runner;

  std::shared_ptr<Runner> _runner;  // the lists' handle on this component, cut when it goes
  AppMoments _moments;
};

}  // namespace Lanternfold::AppEvents
