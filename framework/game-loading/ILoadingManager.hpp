/*
 * Defines what a loading screen needs from the loading sequence: a way to start it and events for
 * progress, message and completion, so the screen does not depend on the class that runs the
 * steps.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/game-loading/ILoadingOperation.hpp"
#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::GameLoading {

using ProgressChangedEvent = Engyn::Event<float>;
using MessageChangedEvent = Engyn::Event<const std::string&>;
using AllOperationsLoadedEvent = Engyn::Event<>;
// Called at the start of every run, so each run gets fresh operations.
using GameOperationsSourceFunc = std::function<std::vector<std::shared_ptr<ILoadingOperation>>()>;

class ILoadingManager {
 public:
  virtual ~ILoadingManager() = default;
  // Subscribe to the events first, or early reports may be missed.
  virtual void StartLoading() = 0;
  virtual void SetGameOperationsSource(GameOperationsSourceFunc source) = 0;
  // The events are returned by reference, so a subscriber must not outlive the manager's event
  // without detaching.
  virtual ProgressChangedEvent& ProgressChanged() = 0;
  virtual MessageChangedEvent& MessageChanged() = 0;
  virtual AllOperationsLoadedEvent& AllOperationsLoaded() = 0;
};

}  // namespace Lanternfold::GameLoading
