#pragma once
#include <string_view>

namespace Lanternfold::Tutorial {

// The label under which the configuration editor offers a component; the run time never reads it.
struct TutorialComponentAttribute {
  std::string_view Name;
  std::string_view Description;
};
struct TutorialTriggerAttribute : TutorialComponentAttribute {};
struct TutorialActionAttribute : TutorialComponentAttribute {};

}  // namespace Lanternfold::Tutorial
