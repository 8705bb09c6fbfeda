/*
 * Joins a step's name and checkpoint mark to its action, while being itself a component that is
 * started, updated and reset.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/tutorial/IUpdateableTutorialComponent.hpp"

namespace Lanternfold::Tutorial {

class ITutorialStep : public IUpdateableTutorialComponent {
 public:
  virtual const std::string& Name() const = 0;
  virtual bool IsCheckpoint() const = 0;
  virtual const std::shared_ptr<ITutorialComponent>& Action() const = 0;
};

}  // namespace Lanternfold::Tutorial
