#pragma once
#include <optional>

#include "framework/app-events/AppSource.hpp"
#include "framework/utils/PriorityAction.hpp"
#include "framework/utils/PriorityCoroutineAction.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::AppEvents {

// The app's moments, as priority lists: an action added under a higher priority runs first, and
// actions of one priority run in the order added. Services add and remove their own entries on
// the lists directly. Four plain events carry the moments whose order does not matter; their
// listeners may be added and removed on any thread. Lists run and events are raised on the main
// thread.
class IAppEvents : public virtual Engyn::IDisposable {
 public:
  // The app is about to leave the foreground.
  virtual Utils::PriorityAction<>& WillGoBackground() = 0;
  // The app came back after being in the background.
  virtual Utils::PriorityAction<>& WasOnBackground() = 0;
  // The loading sequence has finished.
  virtual Utils::PriorityAction<>& GameWasLoaded() = 0;
  // Routines started after GameWasLoaded, one priority level after another.
  virtual Utils::PriorityCoroutineAction<>& AfterGameWasLoaded() = 0;
  // Run by the owner of the main tutorial.
  virtual Utils::PriorityAction<>& MainTutorialFinished() = 0;
  // The game is about to reload its first scene.
  virtual Utils::PriorityAction<>& GameWillRestart() = 0;

  // The app was covered and is visible again without having gone to the background.
  virtual void AddWasCovered(const Engyn::Action<>& listener) = 0;
  virtual void RemoveWasCovered(const Engyn::Action<>& listener) = 0;
  virtual void AddReceivedMemoryWarning(const Engyn::Action<>& listener) = 0;
  virtual void RemoveReceivedMemoryWarning(const Engyn::Action<>& listener) = 0;
  // The app was opened (or came back) from the launch source given.
  virtual void AddOpenedFromSource(const Engyn::Action<const AppSource&>& listener) = 0;
  virtual void RemoveOpenedFromSource(const Engyn::Action<const AppSource&>& listener) = 0;
  // The app is being killed.
  virtual void AddApplicationQuit(const Engyn::Action<>& listener) = 0;
  virtual void RemoveApplicationQuit(const Engyn::Action<>& listener) = 0;

  // The current launch source; none until the platform first read it.
  virtual std::optional<AppSource> Source() const = 0;

  virtual void TriggerMemoryWarning() = 0;
  virtual void TriggerWillGoBackground() = 0;
  virtual void TriggerWasOnBackground() = 0;
  // Runs GameWasLoaded, then starts AfterGameWasLoaded: every action has returned before the
  // first step of any routine.
  virtual void TriggerGameWasLoaded() = 0;
  virtual void TriggerGameWillRestart() = 0;
  virtual void TriggerApplicationQuit() = 0;
};

}  // namespace Lanternfold::AppEvents
