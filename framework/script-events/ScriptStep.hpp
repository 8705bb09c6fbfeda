#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/script-events/IScriptEventProcessor.hpp"
#include "framework/script-events/ScriptStepModel.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {

enum class Decision : int32_t { Forward = 0, Backward = 1 };

// One running step of a script: posts its event, then listens until its forward or backward
// condition matches a named event. Made with make_shared: its listener holds it weakly, and
// holds what the runner gives it to keep alive (the script) while it listens.
class ScriptStep : public Engyn::Object, public std::enable_shared_from_this<ScriptStep> {
 public:
  using Callback = Engyn::Action<Decision, const std::string&, const ScriptArgs&>;

  // The processor outlives the step; none is an argument error.
  ScriptStep(IScriptEventProcessor* processor, ScriptStepModel model);
  ~ScriptStep() override;
  ScriptStep(const ScriptStep&) = delete;
  ScriptStep& operator=(const ScriptStep&) = delete;

  void Run(Callback finished);
  void OnEvent(const std::string& name, const ScriptArgs& args);
  void Finish(Decision decision, const std::string& name, const ScriptArgs& args);
  void Reset();
  bool IsRunning() const { return static_cast<bool>(_callback); }
  const ScriptStepModel& Model() const { return _model; }
  std::string ToString() const override;

 private:
  ScriptStepModel _model;
  Callback _callback;
  IScriptEventProcessor* _processor;
  bool _eventRaised = false;
  Engyn::Subscription _listening;
};

}  // namespace Lanternfold::ScriptEvents
