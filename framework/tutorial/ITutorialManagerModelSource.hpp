#pragma once
#include <memory>

#include "framework/tutorial/ITutorialManagerModel.hpp"

namespace Lanternfold::Tutorial {

// Gives the tutorial manager the player's record (none before the player is loaded).
class ITutorialManagerModelSource {
 public:
  virtual ~ITutorialManagerModelSource() = default;
  virtual std::shared_ptr<ITutorialManagerModel> TutorialManagerModel() const = 0;
};

}  // namespace Lanternfold::Tutorial
