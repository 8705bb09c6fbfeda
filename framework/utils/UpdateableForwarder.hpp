#pragma once
#include "framework/utils/IUpdateable.hpp"

namespace Lanternfold::Utils {

// What an object that registers itself, but is not owned through a shared pointer, hands to
// the scheduler: the scheduler holds the forwarder, and the object detaches it when it goes,
// so a pass that still holds the registration calls nothing.
class UpdateableForwarder final : public IUpdateable {
 public:
  explicit UpdateableForwarder(IUpdateable* target) : _target(target) {}
  void Update() override {
    if (_target) _target->Update();
  }
  void Detach() { _target = nullptr; }

 private:
  IUpdateable* _target;
};

}  // namespace Lanternfold::Utils
