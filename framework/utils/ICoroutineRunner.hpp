#pragma once
#include "platform/engyn/scene/Routine.hpp"

namespace Lanternfold::Utils {

// Starts and stops routines. A step that yields nothing resumes in the next frame; one that
// yields another routine resumes after that routine has run to its end.
class ICoroutineRunner {
 public:
  virtual ~ICoroutineRunner() = default;
  // Returns the routine itself as its handle, or none for none.
  virtual Engyn::Routine StartCoroutine(Engyn::Routine enumerator) = 0;
  // Nothing for none or a handle this runner does not run.
  virtual void StopCoroutine(const Engyn::Routine& enumerator) = 0;
};

}  // namespace Lanternfold::Utils
