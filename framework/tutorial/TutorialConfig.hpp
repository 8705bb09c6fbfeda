/*
 * Holds configuration as plain data behind interfaces. Getters hand out the public fields
 * unchanged, while the reader fills those fields directly. Field initialisers and constructors
 * supply whatever a configuration leaves out. Nested parts are held by shared pointers, so copying
 * a pointer never duplicates a component.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/tutorial/ITutorialConfig.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Tutorial {

class TutorialObserverConfig : public Engyn::Object, public ITutorialObserverConfig {
 public:
  std::shared_ptr<ITutorialObserver> Observer() const override { return _observer; }
  // May be null; a tutorial built from this entry then simply gets no observer from it.
  std::shared_ptr<ITutorialObserver> _observer;
};

class TutorialStepConfig : public Engyn::Object, public ITutorialStepConfig {
 public:
  TutorialStepConfig();
  const std::string& Name() const override { return _name; }
  bool IsCheckpoint() const override { return _checkpoint; }
  bool Enabled() const override { return _enabled; }
  std::shared_ptr<ITutorialComponent> Action() const override { return _action; }

  std::string _name = "New step";
  // Steps are checkpoints unless the configuration turns this off.
  bool _checkpoint = true;
  bool _enabled = true;
  // A missing "_action" keeps the component set by the constructor, whereas an explicit null
  // replaces it with null.
  std::shared_ptr<ITutorialComponent> _action;
};

// One configured tutorial. The components and observers it holds are shared by every tutorial
// built from it, so they keep their state across rebuilds.
class TutorialConfig : public Engyn::Object, public ITutorialConfig {
 public:
  TutorialConfig();
  const std::string& Name() const override { return _name; }
  bool Enabled() const override { return _enabled; }
  bool Repeatable() const override { return _repeatable; }
  bool DisableStateSyncing() const override { return _disableStateSyncing; }
  std::shared_ptr<ITutorialComponent> Trigger() const override { return _trigger; }
  // Returned by reference, so it is valid only while this configuration lives. The order of the
  // list is the order in which the steps run.
  const std::vector<std::shared_ptr<ITutorialStepConfig>>& Steps() const override { return _steps; }
  const ObserverConfigs& Observers() const override { return _observers; }
  const std::string& ListNiceName() const { return _name; }

  std::string _name = "New tutorial";
  bool _enabled = true;
  bool _repeatable = true;
  bool _disableStateSyncing = false;
  // Null means there is nothing to wait for: the tutorial then begins its first step directly in
  // Start.
  std::shared_ptr<ITutorialComponent> _trigger;
  std::vector<std::shared_ptr<ITutorialStepConfig>> _steps;
  ObserverConfigs _observers;
};

// The framework's own manager configuration; games may give their own.
class TutorialManagerConfig : public Engyn::Object, public ITutorialManagerConfig {
 public:
  bool SaveCompletedTutorials() const override { return _saveCompletedTutorials; }
  bool SaveTutorialCheckpoints() const override { return _saveTutorialCheckpoints; }
  const ObserverConfigs* Observers() const override { return &_observers; }
  // Points into this object, so callers can change the list in place and must not keep the pointer
  // longer than the configuration.
  std::vector<std::shared_ptr<TutorialConfig>>* Tutorials() override { return &_tutorials; }

  std::vector<std::shared_ptr<TutorialConfig>> _tutorials;
  bool _saveCompletedTutorials = true;
  bool _saveTutorialCheckpoints = true;
  ObserverConfigs _observers;
};

class ITutorialStep;

// A plain record of a tutorial; the engine does not use it.
struct TutorialData {
  std::string Name = "New tutorial";
  bool Enabled = true;
  // Differs from TutorialConfig, where a tutorial is repeatable by default.
  bool Repeatable = false;
  std::vector<std::shared_ptr<ITutorialStep>> Steps;
};

}  // namespace Lanternfold::Tutorial
