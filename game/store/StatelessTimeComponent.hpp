#pragma once
#include "game/store/TimeComponent.hpp"

// The time component the event skins build from their start and end rules.
class StatelessTimeComponent : public TimeComponent {
 public:
  using TimeComponent::TimeComponent;
};
