/*
 * Describes tutorials as read-only settings and declares the factory that turns one such
 * description into a tutorial that can run. A manager configuration holds the tutorials, a
 * tutorial holds its trigger, steps and observers, and a step holds its action. Names and lists
 * are mostly returned by reference, so they must not be used after the configuration object that
 * owns them is gone.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/tutorial/ITutorialComponent.hpp"
#include "framework/tutorial/ITutorialObserver.hpp"

namespace Lanternfold::Tutorial {

// Declared only: a shared_ptr to an incomplete type is enough for the list below.
class TutorialConfig;

class ITutorialObserverConfig {
 public:
  virtual ~ITutorialObserverConfig() = default;
  virtual std::shared_ptr<ITutorialObserver> Observer() const = 0;
};
using ObserverConfigs = std::vector<std::shared_ptr<ITutorialObserverConfig>>;

// ITutorialStep repeats the name, checkpoint mark and action but has no enabled flag, so that flag
// can only be read here.
class ITutorialStepConfig {
 public:
  virtual ~ITutorialStepConfig() = default;
  virtual const std::string& Name() const = 0;
  virtual bool IsCheckpoint() const = 0;
  virtual bool Enabled() const = 0;
  virtual std::shared_ptr<ITutorialComponent> Action() const = 0;
};

// ITutorial offers just the name and the repeatable flag of these, so the other settings have to
// be applied while the tutorial is built from its configuration.
class ITutorialConfig {
 public:
  virtual ~ITutorialConfig() = default;
  virtual const std::string& Name() const = 0;
  virtual bool Enabled() const = 0;
  virtual bool Repeatable() const = 0;
  virtual bool DisableStateSyncing() const = 0;
  virtual std::shared_ptr<ITutorialComponent> Trigger() const = 0;
  virtual const std::vector<std::shared_ptr<ITutorialStepConfig>>& Steps() const = 0;
  virtual const ObserverConfigs& Observers() const = 0;
};

// The configured tutorials are TutorialConfig objects held in a list that the server's
// overrides may extend, so the list itself is handed out.
class ITutorialManagerConfig {
 public:
  virtual ~ITutorialManagerConfig() = default;
  virtual bool SaveCompletedTutorials() const = 0;
  virtual bool SaveTutorialCheckpoints() const = 0;
  virtual const ObserverConfigs* Observers() const = 0;
  virtual std::vector<std::shared_ptr<TutorialConfig>>* Tutorials() = 0;
};

class ITutorialManagerConfigSource {
 public:
  virtual ~ITutorialManagerConfigSource() = default;
  // None when there is no configuration.
  virtual std::shared_ptr<ITutorialManagerConfig> TutorialManagerConfig() const = 0;
};

class ITutorial;

class ITutorialFactory {
 public:
  virtual ~ITutorialFactory() = default;
  virtual std::shared_ptr<ITutorial> Create(const ITutorialConfig& config) = 0;
};

}  // namespace Lanternfold::Tutorial
