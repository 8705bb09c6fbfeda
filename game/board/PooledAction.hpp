#pragma once
#include <cstdint>
#include <memory>

// One step of an action queue. It runs (StartImplementation) once every start it needs has come:
// one from its own queue, plus one per additional starter handed out.
class PooledAction : public std::enable_shared_from_this<PooledAction> {
 public:
  class AdditionalStarter;

  virtual ~PooledAction() = default;

  // Starts still needed before the step runs.
  int32_t _startNeeded() const { return m_startNeeded; }
  // Runs the step when set to 0.
  void Set_startNeeded(int32_t value);
  bool IsStarted() const { return _isStarted; }

  // One start from the step's own queue.
  void Start();
  // A second handle on the step: the step now also waits for the handle's start.
  std::shared_ptr<AdditionalStarter> GetAdditionalStarter();

  virtual bool IsFinished() const = 0;

 protected:
  virtual void StartImplementation() = 0;

  int32_t m_startNeeded = 1;

 private:
  bool _isStarted = false;
};

// Starting it counts as one start of its step; it is finished when the step is.
class PooledAction::AdditionalStarter : public PooledAction {
 public:
  explicit AdditionalStarter(std::shared_ptr<PooledAction> pooledAction);
  bool IsFinished() const override;

 protected:
  void StartImplementation() override;

 private:
  std::shared_ptr<PooledAction> _pooledAction;
  bool _action = false;  // its start has been handed to the step
};
