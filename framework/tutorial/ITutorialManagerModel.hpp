#pragma once
#include <string>

namespace Lanternfold::Tutorial {

// The record of finished tutorials and of each tutorial's last checkpoint step.
class ITutorialManagerModel {
 public:
  virtual ~ITutorialManagerModel() = default;
  virtual bool HasCompletedTutorial(const std::string& tutorialName) const = 0;
  virtual void AddCompletedTutorial(const std::string& tutorialName) = 0;
  virtual bool RemoveCompletedTutorial(const std::string& tutorialName) = 0;
  // "" when none is stored.
  virtual std::string GetTutorialCheckpoint(const std::string& tutorialName) const = 0;
  virtual void SetTutorialCheckpoint(const std::string& tutorialName, const std::string& checkpoint) = 0;
};

}  // namespace Lanternfold::Tutorial
