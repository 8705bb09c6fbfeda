#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/script-events/ScriptModel.hpp"
#include "framework/script-events/ScriptStep.hpp"

namespace Lanternfold::ScriptEvents {

// A step script: runs its steps one at a time, forward or back as their conditions decide.
// Made with make_shared, the script is kept alive by the listener of its current step, so a
// script nobody holds runs until it finishes or the processor forgets its listeners.
class Script : public Engyn::Object, public std::enable_shared_from_this<Script> {
 public:
  // The processor outlives the script; none is an argument error.
  Script(IScriptEventProcessor* processor, const ScriptModel& model);
  Script(IScriptEventProcessor* dispatcher, const std::vector<ScriptStepModel>& stepModels);
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;

  void Run(Engyn::Action<> finished = {});
  void Reset();

  int CurrentStepNum() const { return _currentStepNum; }
  std::shared_ptr<ScriptStep> CurrentStep() const;
  bool IsRunning() const { return _currentStepNum >= 0 && _currentStepNum < StepsCount(); }
  bool IsFinished() const { return _currentStepNum >= StepsCount(); }
  int StepsCount() const { return static_cast<int>(_steps.size()); }
  std::string ToString() const override;

  Engyn::Action<> StepStarted;
  ScriptStep::Callback StepFinished;

 private:
  void RunCurrentStep();
  void OnStepFinished(Decision decision, const std::string& name, const ScriptArgs& args);

  std::vector<std::shared_ptr<ScriptStep>> _steps;
  IScriptEventProcessor* _processor;
  Engyn::Action<> _finished;
  int _currentStepNum = -1;
};

}  // namespace Lanternfold::ScriptEvents
