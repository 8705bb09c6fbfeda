#pragma once
#include <memory>

#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Engyn {

// Work that finishes at a later frame (scene loads, web requests). Routines can wait on one.
class AsyncOperation : public Object {
 public:
  float Progress() const { return _progress; }
  bool IsDone() const { return _done; }
  // Raised once, in the frame the operation is done; a handler added after that runs at once.
  void OnCompleted(Action<AsyncOperation&> handler) {
    if (_done)
      handler(*this);
    else
      _completed += std::move(handler);
  }

 protected:
  void SetProgress(float p) { _progress = p; }
  void Complete() {
    if (_done) return;
    _done = true;
    _progress = 1.f;
    _completed.Raise(*this);
    _completed.Clear();
  }

 private:
  float _progress = 0.f;
  bool _done = false;
  Event<AsyncOperation&> _completed;
};

}  // namespace Engyn
