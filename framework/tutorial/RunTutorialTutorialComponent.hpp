/*
 * Wraps a whole tutorial as a single action by passing start, frame time and reset on to it;
 * without a tutorial these calls do nothing.
 */
#pragma once
#include <memory>

#include "framework/tutorial/ITutorial.hpp"
#include "framework/tutorial/TutorialComponentAttribute.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Tutorial {

// Runs a tutorial held in the configuration itself (not one the manager built).
class RunTutorialTutorialComponent : public Engyn::Object, public IUpdateableTutorialComponent {
 public:
  static constexpr TutorialActionAttribute Action{{"Run Tutorial Action", "Runs the specified tutorial"}};

  void Start() override {
    if (_tutorial) _tutorial->Start();
  }
  void Update(float elapsed) override {
    if (_tutorial) _tutorial->Update(elapsed);
  }
  // With no tutorial, or with `_waitForCompletion` false, this is true from the outset, whatever
  // the inner tutorial's progress. Only when waiting does the inner tutorial decide.
  bool Completed() const override { return !_tutorial || !_waitForCompletion || _tutorial->Completed(); }
  void Reset() override {
    if (_tutorial) _tutorial->Reset();
  }

  std::shared_ptr<ITutorial> _tutorial;
  bool _waitForCompletion = false;
};

}  // namespace Lanternfold::Tutorial
