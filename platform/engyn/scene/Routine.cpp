/*
 * Wraps a coroutine frame in an enumerator so that a Routine can be stepped like a hand-written
 * one. The promise makes a Routine over a CoroutineEnumerator; MoveNext() resumes the frame, and
 * co_yield leaves its value in the promise, where Current() reads it.
 */
#include "platform/engyn/scene/Routine.hpp"

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Engyn {

namespace detail {

// The enumerator side of a coroutine: owns its frame, which goes with the last handle.
class CoroutineEnumerator final : public IEnumerator {
 public:
  using Handle = std::coroutine_handle<Routine::promise_type>;
  explicit CoroutineEnumerator(Handle h) : _h(h) {}
  ~CoroutineEnumerator() override { _h.destroy(); }
  CoroutineEnumerator(const CoroutineEnumerator&) = delete;
  CoroutineEnumerator& operator=(const CoroutineEnumerator&) = delete;

  bool MoveNext() override {
    if (_h.done()) return false;
    // Resuming a running coroutine is undefined; a routine that waits on itself lands here.
    if (_running) throw InvalidOperationError("A routine cannot be resumed from inside its own step.");
    // No try is needed around the resume: unhandled_exception() stores what the body throws, so
    // the flag is cleared on that path too.
    _running = true;
    _h.resume();
    _running = false;
    Routine::promise_type& p = _h.promise();
    if (_h.done()) p._current = YieldValue();
    // The exchange clears the stored exception, so it is thrown once; later calls see done() and
    // return false.
    if (p._exception) std::rethrow_exception(std::exchange(p._exception, nullptr));
    return !_h.done();
  }
  const YieldValue& Current() const override { return _h.promise()._current; }

 private:
  Handle _h;
  bool _running = false;
};

}  // namespace detail

Routine Routine::promise_type::get_return_object() {
  return Routine(std::make_shared<detail::CoroutineEnumerator>(
      std::coroutine_handle<promise_type>::from_promise(*this)));
}

const YieldValue& Routine::Current() const {
  static const YieldValue none;
  return _e ? _e->Current() : none;
}

void Routine::Reset() {
  if (_e) _e->Reset();
}

void IEnumerator::Reset() {
  throw NotSupportedError("This enumerator cannot be reset.");
}

std::string YieldValue::TypeName() const {
  switch (_kind) {
    case Kind::NextFrame:
      return "NextFrame";
    case Kind::WaitForSeconds:
      return "WaitForSeconds";
    case Kind::WaitForSecondsRealtime:
      return "WaitForSecondsRealtime";
    case Kind::EndOfFrame:
      return "EndOfFrame";
    case Kind::Routine:
      // The coroutine wrapper is internal, so it reads as Routine; a hand-written enumerator gives
      // its own type name.
      if (!_nested || dynamic_cast<const detail::CoroutineEnumerator*>(_nested.get())) return "Routine";
      return TypeOf(typeid(*_nested)).Name();
    case Kind::AsyncOperation:
    case Kind::Object:
      return _object ? _object->GetType().Name() : "Object";
  }
  return "Object";
}

}  // namespace Engyn
