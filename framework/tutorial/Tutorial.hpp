#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/tutorial/ITutorial.hpp"
#include "framework/tutorial/ITutorialConfig.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Tutorial {

class ITutorialStep;

// One configured tutorial at run time: waits for its trigger, then runs its steps in order,
// one ending and the next starting per update at most, and tells its observers each moment.
class Tutorial : public Engyn::Object, public ITutorial {
 public:
  enum class StateType : int32_t { Stopped = 0, Waiting = 1, Running = 2, Completed = 3 };

  explicit Tutorial(const ITutorialConfig& config);

  const std::string& Name() const override { return _name; }
  bool Repeatable() const override { return _repeatable; }
  bool Completed() const override { return _state == StateType::Completed; }
  StateType State() const { return _state; }
  void AddObserver(std::shared_ptr<ITutorialObserver> observer) override;
  void RemoveObserver(const ITutorialObserver* observer) override;
  void Start() override;
  void Update(float elapsed) override;
  void Reset() override;
  bool Run(const std::string& stepName) override;

 private:
  void Stop();
  bool Advance();
  void EndActiveStep();
  bool StartActiveStep();
  int FindStep(const std::string& stepName) const;
  template <class F>
  void Notify(F&& f);

  std::string _name;
  bool _enabled;
  bool _repeatable;
  std::shared_ptr<ITutorialComponent> _trigger;
  Utils::IDeltaUpdateable<float>* _updateableTrigger;
  std::vector<std::shared_ptr<ITutorialObserver>> _observers;
  std::vector<std::shared_ptr<ITutorialStep>> _steps;
  int _activeStepIndex = -1;
  int _checkpointIndex = -1;
  std::shared_ptr<ITutorialStep> _activeStep;
  StateType _state = StateType::Stopped;
};

}  // namespace Lanternfold::Tutorial
