/*
 * Listens to nine moments of the app events and hands each on as a typed event. SetAppEvents
 * attaches the listeners and Dispose detaches them, while Load supplies the processor and
 * registers the serializers; the two sides are independent, so either may be set first. Each
 * listener fills in an event and passes it to Hand, except the after-game-was-loaded one, which
 * returns a routine that does so later.
 */
#include "framework/app-events/AppEventsBridge.hpp"

#include "framework/app-events/AppEventsScriptEventSerializers.hpp"
#include "framework/app-events/AppEventsScriptEvents.hpp"
#include "framework/lifecycle/IEventProcessor.hpp"
#include "framework/script-events/IScriptEventProcessor.hpp"

namespace Lanternfold::AppEvents {

namespace {
// The one routine of an after-game-was-loaded level: hands its event at its first step and ends.
Engyn::Routine HandOnce(std::weak_ptr<Lifecycle::IEventProcessor<>> processor, int32_t priority) {
  // The processor is looked up when the routine runs, not when it is made, so one that went in
  // between is skipped. The weak pointer is a by-value parameter and lives in the coroutine's
  // frame, so the routine does not need the bridge to be alive.
  if (auto p = processor.lock()) {
    AppAfterGameWasLoadedEvent event;
    event.Priority = priority;
    p->Process(event);
  }
  co_return;
}
}  // namespace

// The app events are shared and may outlive the bridge; their lists must not keep actions bound to
// it.
AppEventsBridge::~AppEventsBridge() {
  Dispose();
}

void AppEventsBridge::SetAppEvents(std::shared_ptr<IAppEvents> appEvents) {
  // Detaching first also covers setting the same object again, which would otherwise have every
  // listener twice. Setting null just detaches.
  Dispose();
  _appEvents = std::move(appEvents);
  if (!_appEvents) return;
  _appEvents->WillGoBackground().Add(Engyn::Action<int>::Bind(this, &AppEventsBridge::OnWillGoBackground));
  _appEvents->GameWasLoaded().Add(Engyn::Action<int>::Bind(this, &AppEventsBridge::OnGameWasLoaded));
  _appEvents->AfterGameWasLoaded().Add(
      Utils::Func<Engyn::Routine, int>::Bind(this, &AppEventsBridge::OnAfterGameWasLoaded));
  _appEvents->GameWillRestart().Add(Engyn::Action<int>::Bind(this, &AppEventsBridge::OnGameWillRestart));
  // An ordinary entry at priority 0, unlike the listeners above that take the level as an
  // argument: it is called once in a run of the list, and its event carries no priority.
  _appEvents->WasOnBackground().Add(0, Engyn::Action<>::Bind(this, &AppEventsBridge::OnWasOnBackground));
  _appEvents->AddWasCovered(Engyn::Action<>::Bind(this, &AppEventsBridge::OnWasCovered));
  _appEvents->AddOpenedFromSource(
      Engyn::Action<const AppSource&>::Bind(this, &AppEventsBridge::OnOpenedFromSource));
  _appEvents->AddApplicationQuit(Engyn::Action<>::Bind(this, &AppEventsBridge::OnApplicationQuit));
  _appEvents->AddReceivedMemoryWarning(
      Engyn::Action<>::Bind(this, &AppEventsBridge::OnReceivedMemoryWarning));
}

void AppEventsBridge::Load(ScriptEvents::IScriptEventProcessor& scriptProcessor,
                           const std::shared_ptr<Lifecycle::IEventProcessor<>>& processor) {
  // Held weakly, so whoever calls Load must keep the processor alive; once it is gone, events are
  // dropped silently.
  _processor = processor;
  scriptProcessor.RegisterSerializer(std::make_shared<AppWillGoBackgroundEventSerializer>());
  scriptProcessor.RegisterSerializer(std::make_shared<AppGameWasLoadedEventSerializer>());
  scriptProcessor.RegisterSerializer(std::make_shared<AppGameWillRestartEventSerializer>());
  scriptProcessor.RegisterSerializer(std::make_shared<AppLevelWasLoadedEventSerializer>());
  scriptProcessor.RegisterSerializer(std::make_shared<AppOpenedFromSourceEventSerializer>());
  scriptProcessor.RegisterSerializer(std::make_shared<AppWasOnBackgroundEventSerializer>());
  scriptProcessor.RegisterSerializer(std::make_shared<AppWasCoveredEventSerializer>());
  scriptProcessor.RegisterSerializer(std::make_shared<AppReceivedMemoryWarningEventSerializer>());
  scriptProcessor.RegisterSerializer(std::make_shared<AppQuitEventSerializer>());
}

// Each Bind here builds a new action that equals the one added, by object and method. The lines
// must therefore mirror those of SetAppEvents: a listener added there without its removal here
// would stay on the list after the bridge is gone. The app events pointer is kept, so the getter
// still returns it.
void AppEventsBridge::Dispose() {
  if (!_appEvents) return;
  _appEvents->WillGoBackground().Remove(Engyn::Action<int>::Bind(this, &AppEventsBridge::OnWillGoBackground));
  _appEvents->GameWasLoaded().Remove(Engyn::Action<int>::Bind(this, &AppEventsBridge::OnGameWasLoaded));
  _appEvents->AfterGameWasLoaded().Remove(
      Utils::Func<Engyn::Routine, int>::Bind(this, &AppEventsBridge::OnAfterGameWasLoaded));
  _appEvents->GameWillRestart().Remove(Engyn::Action<int>::Bind(this, &AppEventsBridge::OnGameWillRestart));
  _appEvents->WasOnBackground().Remove(Engyn::Action<>::Bind(this, &AppEventsBridge::OnWasOnBackground));
  _appEvents->RemoveWasCovered(Engyn::Action<>::Bind(this, &AppEventsBridge::OnWasCovered));
  _appEvents->RemoveOpenedFromSource(
      Engyn::Action<const AppSource&>::Bind(this, &AppEventsBridge::OnOpenedFromSource));
  _appEvents->RemoveApplicationQuit(Engyn::Action<>::Bind(this, &AppEventsBridge::OnApplicationQuit));
  _appEvents->RemoveReceivedMemoryWarning(
      Engyn::Action<>::Bind(this, &AppEventsBridge::OnReceivedMemoryWarning));
}

template <class E>
void AppEventsBridge::Hand(const E& event) {
  // The lock keeps the processor alive until Process returns, even if its last other owner lets go
  // during the call.
  if (auto processor = _processor.lock()) processor->Process(event);
}

// Called with the level about to run: for level 5 the event goes out with Priority 5, so the
// receiver can tell the levels of one run apart.
void AppEventsBridge::OnWillGoBackground(int priority) {
  AppWillGoBackgroundEvent event;
  event.Priority = priority;
  Hand(event);
}
void AppEventsBridge::OnGameWasLoaded(int priority) {
  AppGameWasLoadedEvent event;
  event.Priority = priority;
  Hand(event);
}
// Nothing is handed on here. The caller gets a routine, and the event goes out when that routine
// is first stepped.
Engyn::Routine AppEventsBridge::OnAfterGameWasLoaded(int priority) {
  return HandOnce(_processor, priority);
}
void AppEventsBridge::OnGameWillRestart(int priority) {
  AppGameWillRestartEvent event;
  event.Priority = priority;
  Hand(event);
}
void AppEventsBridge::OnWasOnBackground() {
  Hand(AppWasOnBackgroundEvent());
}
void AppEventsBridge::OnWasCovered() {
  Hand(AppWasCoveredEvent());
}
// The one moment that carries data besides a priority: the source is put on the event before it is
// handed on.
void AppEventsBridge::OnOpenedFromSource(const AppSource& source) {
  AppOpenedFromSourceEvent event;
  event.Source = source;
  Hand(event);
}
void AppEventsBridge::OnApplicationQuit() {
  Hand(AppQuitEvent());
}
void AppEventsBridge::OnReceivedMemoryWarning() {
  Hand(AppReceivedMemoryWarningEvent());
}

}  // namespace Lanternfold::AppEvents
