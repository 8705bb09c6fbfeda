#pragma once
#include <memory>

namespace Lanternfold::Utils {

// A state of a StateMachine.
class IState {
 public:
  virtual ~IState() = default;
  // Chosen as the next state.
  virtual void OnStateLoad() = 0;
  // About to be replaced while current (at the request of the next change), or the machine is disposed.
  virtual void OnStateUnload() = 0;
  // Became current.
  virtual void OnStateEnter() = 0;
  // Stopped being current.
  virtual void OnStateExit() = 0;
  // One frame while current.
  virtual void Update() = 0;
  // One fixed step while current.
  virtual void FixedUpdate() = 0;
  // A fresh instance of the state, as the machine enters it when it changes to a key.
  virtual std::unique_ptr<IState> Clone() const = 0;
};

}  // namespace Lanternfold::Utils
