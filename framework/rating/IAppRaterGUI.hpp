#pragma once
#include <memory>

namespace Lanternfold::Rating {

class IAppRater;

// Puts the rate question to the player and reports the answer to its rater.
class IAppRaterGUI {
 public:
  virtual ~IAppRaterGUI() = default;
  // True when a question was put to the player or answered at once.
  virtual bool Show(bool showLaterButton) = 0;
  // Takes the player to the review.
  virtual void Rate() = 0;
  // Weak: the rater owns its GUI.
  virtual void SetAppRater(std::weak_ptr<IAppRater> rater) = 0;
};

}  // namespace Lanternfold::Rating
