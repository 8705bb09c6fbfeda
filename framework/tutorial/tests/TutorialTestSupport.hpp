/*
 * Supplies hand-controlled tutorial components, an observer that logs as text, and short builders
 * for step and tutorial configs. A test passes a Flag to Step or Config, keeps its own handle to
 * it, sets `done` to complete it, and then compares the recorder's lines.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/tutorial/ITutorial.hpp"
#include "framework/tutorial/ITutorialStep.hpp"
#include "framework/tutorial/TutorialConfig.hpp"
#include "platform/engyn/core/Object.hpp"

namespace TutorialTest {

using namespace Lanternfold::Tutorial;

// A component the test completes by hand, counting its starts and resets.
struct Flag : Engyn::Object, IUpdateableTutorialComponent {
  void Start() override { ++starts; }
  bool Completed() const override { return done; }
  // Only counts. `done` stays as the test set it, so a completed flag is still complete after a
  // reset and fires again once re-armed.
  void Reset() override { ++resets; }
  void Update(float) override { ++updates; }
  bool done = false;
  int starts = 0, resets = 0, updates = 0;
};

// Writes each moment as a short line.
struct Recorder : Engyn::Object, ITutorialObserver {
  void OnStepStarted(ITutorial* t, ITutorialStep* s) override {
    log.push_back(t->Name() + " started " + s->Name());
  }
  void OnStepCompleted(ITutorial* t, ITutorialStep* s) override {
    log.push_back(t->Name() + " ended " + s->Name());
  }
  void OnCheckpointReached(ITutorial* t, const std::string& c) override {
    log.push_back(t->Name() + " checkpoint " + c);
  }
  void OnTriggered(ITutorial* t) override { log.push_back(t->Name() + " triggered"); }
  void OnCompleted(ITutorial* t) override { log.push_back(t->Name() + " completed"); }
  void OnReset(ITutorial* t) override { log.push_back(t->Name() + " reset"); }
  // Returns the lines since the previous Take and leaves the log empty, so consecutive checks do
  // not see each other's events.
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  std::vector<std::string> log;
};

// A null action gives a step that ends at the next Update after its start. Steps are checkpoints
// unless the caller passes false.
inline std::shared_ptr<TutorialStepConfig> Step(const std::string& name,
                                                std::shared_ptr<ITutorialComponent> action,
                                                bool checkpoint = true) {
  auto step = std::make_shared<TutorialStepConfig>();
  step->_name = name;
  step->_action = std::move(action);
  step->_checkpoint = checkpoint;
  return step;
}

// A null trigger lets the tutorial run as soon as it is started. The order of `steps` is the order
// in which they run.
inline std::shared_ptr<TutorialConfig> Config(const std::string& name,
                                              std::shared_ptr<ITutorialComponent> trigger,
                                              std::vector<std::shared_ptr<TutorialStepConfig>> steps = {}) {
  auto config = std::make_shared<TutorialConfig>();
  config->_name = name;
  config->_trigger = std::move(trigger);
  for (auto& step : steps) config->_steps.push_back(step);
  return config;
}

}  // namespace TutorialTest
