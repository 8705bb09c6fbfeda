#pragma once
#include <memory>
#include <string>

#include "framework/tutorial/ITutorialConfig.hpp"
#include "framework/tutorial/ITutorialStep.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Tutorial {

// One step of a built tutorial around its configured action; a disabled step, or one without
// action, is complete at once.
class TutorialStep : public Engyn::Object, public ITutorialStep {
 public:
  explicit TutorialStep(const ITutorialStepConfig& config);

  const std::string& Name() const override { return _name; }
  bool IsCheckpoint() const override { return _isCheckpoint; }
  const std::shared_ptr<ITutorialComponent>& Action() const override { return _action; }
  bool Completed() const override { return !_action || !_enabled || _action->Completed(); }
  void Start() override;
  void Reset() override;
  void Update(float elapsed) override;

 private:
  std::string _name;
  bool _isCheckpoint;
  bool _enabled;
  std::shared_ptr<ITutorialComponent> _action;
  Utils::IDeltaUpdateable<float>* _updateableAction;
  bool _running = false;
};

}  // namespace Lanternfold::Tutorial
