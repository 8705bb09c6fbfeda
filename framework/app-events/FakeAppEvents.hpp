/*
 * Stands in for a platform's app events by forwarding the lists, listeners and source to one
 * AppMoments, which the test then drives by hand. A trigger first adds to its public counter,
 * where it has one, and then runs the matching list or raises the matching event. SetSource stores
 * the source without telling anyone; RaiseOpenedFromSource has to follow for the listeners to hear
 * of it.
 */
#pragma once
#include <memory>

#include "framework/app-events/AppMoments.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/utils/ImmediateCoroutineRunner.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::AppEvents {

// For tests: the lists without an engine. The after-game-was-loaded routines run on the runner
// given (by default to their end inside the trigger); the triggers are counted.
//
//   auto events = std::make_shared<FakeAppEvents>();
//   events->GameWasLoaded().Add(0, [&] { ... });
//   events->TriggerGameWasLoaded();
class FakeAppEvents : public Engyn::Object, public IAppEvents {
 public:
  // The default argument is evaluated anew at each call, so two fakes built without a runner do
  // not share one.
  explicit FakeAppEvents(
      std::shared_ptr<Utils::ICoroutineRunner> runner = std::make_shared<Utils::ImmediateCoroutineRunner>())
      : _moments(std::move(runner)) {}

  // Each counter goes up before its list or event runs, so an action that reads it finds the
  // current trigger included: 1 during the first.
  int GameWasLoadedTriggers = 0;
  int GameWillRestartTriggers = 0;
  int WillGoBackgroundTriggers = 0;
  int WasOnBackgroundTriggers = 0;
  int ApplicationQuitTriggers = 0;
  // Set by Dispose and not cleared again; the counters keep their values through it.
  bool Disposed = false;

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

  // The platform's notices, as tests give them.
  void SetSource(AppSource source) { _moments.SetSource(std::move(source)); }
  void RaiseWasCovered() { _moments.WasCovered().Raise(); }
  void RaiseOpenedFromSource() { _moments.RaiseOpenedFromSource(); }
  // Listeners of the four events (tests).
  size_t EventListeners() const {
    // The priority lists are not part of this sum; a test has to ask those for their own Count.
    return _moments.WasCoveredCount() + _moments.ReceivedMemoryWarningCount() +
           _moments.OpenedFromSourceCount() + _moments.ApplicationQuitCount();
  }

  // No counter goes with this one, so a test that must know it ran adds a listener.
  void TriggerMemoryWarning() override { _moments.ReceivedMemoryWarning().Raise(); }
  void TriggerApplicationQuit() override {
    ++ApplicationQuitTriggers;
    _moments.ApplicationQuit().Raise();
  }
  void TriggerWillGoBackground() override {
    ++WillGoBackgroundTriggers;
    _moments.WillGoBackground().Run();
  }
  void TriggerWasOnBackground() override {
    ++WasOnBackgroundTriggers;
    _moments.WasOnBackground().Run();
  }
  void TriggerGameWasLoaded() override {
    // One trigger counts once, though it covers both the loaded actions and the routines started
    // after them.
    ++GameWasLoadedTriggers;
    _moments.RunGameWasLoaded();
  }
  void TriggerGameWillRestart() override {
    ++GameWillRestartTriggers;
    _moments.GameWillRestart().Run();
  }
  void Dispose() override {
    Disposed = true;
    _moments.Clear();
  }

 private:
  AppMoments _moments;
};

}  // namespace Lanternfold::AppEvents
