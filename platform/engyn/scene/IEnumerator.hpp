#pragma once

namespace Engyn {

class YieldValue;

// A resumable sequence of steps. MoveNext() runs the next step and tells whether the sequence
// goes on; Current() is what that step yielded (see Yield.hpp). Routines are enumerators, and
// hand-written ones (a class implementing this) run on every runner the same way.
class IEnumerator {
 public:
  virtual ~IEnumerator() = default;
  virtual bool MoveNext() = 0;
  virtual const YieldValue& Current() const = 0;
  // Enumerators cannot start over unless a class says so: throws NotSupportedError.
  virtual void Reset();
};

}  // namespace Engyn
