#pragma once
#include "platform/engyn/scene/Behaviour.hpp"

// The view of a screen's top bar.
class TopBarView : public Engyn::Behaviour {
  ENGYN_TYPE(TopBarView, (Engyn::Behaviour))
};
