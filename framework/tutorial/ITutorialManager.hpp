#pragma once
#include <memory>
#include <string>

#include "framework/tutorial/ITutorialObserver.hpp"

namespace Lanternfold::Tutorial {

class ITutorialManager {
 public:
  virtual ~ITutorialManager() = default;
  // A tutorial is running: screens hold their own popups and the back key meanwhile.
  virtual bool HasActive() const = 0;
  // Whether the player finished the tutorial; true for a name that no configured, enabled
  // tutorial carries, since nothing can ever finish it.
  virtual bool HasCompletedTutorial(const std::string& tutorialName) const = 0;
  virtual bool Run(const std::string& tutorialName, const std::string& stepName) = 0;
  virtual void AddObserver(std::shared_ptr<ITutorialObserver> observer) = 0;
  virtual void RemoveObserver(const ITutorialObserver* observer) = 0;
};

}  // namespace Lanternfold::Tutorial
