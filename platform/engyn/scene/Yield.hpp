#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/engyn/core/AsyncOperation.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/IEnumerator.hpp"

namespace Engyn {

// What a routine step can wait for, besides a nested routine and an asynchronous operation.
struct NextFrame {};
// After the frame's drawing, before its last destroy pass.
struct EndOfFrame {};
// Seconds of scaled time: a time scale of 0 holds the routine.
struct WaitForSeconds {
  float seconds = 0.f;
};
// Seconds of unscaled time.
struct WaitForSecondsRealtime {
  float seconds = 0.f;
};

// What the last step of a routine yielded. Cheap to copy and to reassign each step.
class YieldValue {
 public:
  enum class Kind : uint8_t {
    NextFrame,  // also `co_yield nullptr`
    WaitForSeconds,
    WaitForSecondsRealtime,
    EndOfFrame,
    Routine,         // a nested enumerator, run to its end before the parent goes on
    AsyncOperation,  // resumes once the operation is done
    Object,          // any other object; the engine treats it as the next frame
  };

  YieldValue() = default;
  YieldValue(std::nullptr_t) {}
  YieldValue(NextFrame) {}
  YieldValue(EndOfFrame) : _kind(Kind::EndOfFrame) {}
  YieldValue(WaitForSeconds w) : _kind(Kind::WaitForSeconds), _seconds(w.seconds) {}
  YieldValue(WaitForSecondsRealtime w) : _kind(Kind::WaitForSecondsRealtime), _seconds(w.seconds) {}
  // A nested enumerator, an asynchronous operation or another object.
  template <class T>
  requires(std::is_base_of_v<IEnumerator, T> || std::is_base_of_v<Object, T>)
      YieldValue(std::shared_ptr<T> p) {
    if constexpr (std::is_base_of_v<IEnumerator, T>) {
      _kind = Kind::Routine;
      _nested = std::move(p);
    } else {
      _object = std::move(p);
      // An operation seen through a base pointer is still an operation.
      _kind = std::is_base_of_v<AsyncOperation, T> || dynamic_cast<const AsyncOperation*>(_object.get())
                  ? Kind::AsyncOperation
                  : Kind::Object;
    }
  }

  Kind GetKind() const { return _kind; }
  bool IsNextFrame() const { return _kind == Kind::NextFrame; }
  // WaitForSeconds and WaitForSecondsRealtime; 0 otherwise.
  float Seconds() const { return _seconds; }
  // The nested enumerator (may be empty), for Kind::Routine.
  const std::shared_ptr<IEnumerator>& Nested() const { return _nested; }
  // For Kind::AsyncOperation (may be null).
  AsyncOperation* Operation() const {
    return _kind == Kind::AsyncOperation ? static_cast<AsyncOperation*>(_object.get()) : nullptr;
  }
  // The object yielded, for Kind::AsyncOperation and Kind::Object.
  const std::shared_ptr<Object>& GetObject() const { return _object; }
  // Short name of the yielded value's type ("WaitForSeconds", "Routine", "Boxed<int>"), for
  // runners that refuse some kinds.
  std::string TypeName() const;

 private:
  Kind _kind = Kind::NextFrame;
  float _seconds = 0.f;
  std::shared_ptr<IEnumerator> _nested;
  std::shared_ptr<Object> _object;
};

}  // namespace Engyn
