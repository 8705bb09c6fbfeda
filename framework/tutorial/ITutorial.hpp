#pragma once
#include <memory>
#include <string>

#include "framework/tutorial/ITutorialObserver.hpp"
#include "framework/tutorial/IUpdateableTutorialComponent.hpp"

namespace Lanternfold::Tutorial {

class ITutorial : public IUpdateableTutorialComponent {
 public:
  virtual const std::string& Name() const = 0;
  virtual bool Repeatable() const = 0;
  // Observers are kept without duplicates, in the order added.
  virtual void AddObserver(std::shared_ptr<ITutorialObserver> observer) = 0;
  virtual void RemoveObserver(const ITutorialObserver* observer) = 0;
  // Jumps forward to the named step (empty: the first); false when it cannot.
  virtual bool Run(const std::string& stepName) = 0;
};

}  // namespace Lanternfold::Tutorial
