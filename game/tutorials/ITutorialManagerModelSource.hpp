#pragma once
#include <string>

// The player's tutorial progress. No tutorial is built yet, so none is completed.
class ITutorialManagerModelSource {
 public:
  virtual ~ITutorialManagerModelSource() = default;
  virtual bool HasCompletedTutorial(const std::string& tutorialId) const {
    (void)tutorialId;
    return false;
  }
};
