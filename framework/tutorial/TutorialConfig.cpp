/*
 * Gives new steps and tutorials a component of their own, so neither pointer is null until
 * something overwrites it.
 */
#include "framework/tutorial/TutorialConfig.hpp"

#include "framework/tutorial/NoConditionTutorialComponent.hpp"

namespace Lanternfold::Tutorial {

TutorialStepConfig::TutorialStepConfig() : _action(std::make_shared<NoConditionTutorialComponent>()) {}

TutorialConfig::TutorialConfig() : _trigger(std::make_shared<NoConditionTutorialComponent>()) {}

}  // namespace Lanternfold::Tutorial
