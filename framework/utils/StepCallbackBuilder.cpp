/*
 * Adds one step to the shared count per completion, on top of the first step that Ready takes.
 */
#include "framework/utils/StepCallbackBuilder.hpp"

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Utils {

Engyn::Action<> StepCallbackBuilder::Add() {
  if (_ready) throw Engyn::InvalidOperationError(AddAfterReadyMessage);
  _stepCallback->SetCount(_stepCallback->Count() + 1);
  return [step = _stepCallback] { step->DoStep(); };
}

}  // namespace Lanternfold::Utils
