#pragma once
#include <memory>

#include "framework/tutorial/TutorialPlayerModel.hpp"

namespace Lanternfold::Tutorial {

// Gives the tutorial framework its player model.
class ITutorialManagerModelSource {
 public:
  virtual ~ITutorialManagerModelSource() = default;
  virtual std::shared_ptr<TutorialPlayerModel> TutorialManagerModel() const = 0;
};

}  // namespace Lanternfold::Tutorial
