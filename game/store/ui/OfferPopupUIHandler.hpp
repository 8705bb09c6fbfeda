#pragma once
#include "platform/engyn/scene/Behaviour.hpp"

// The scene component that shows the offers' popups, made from its template at start-up and kept
// across scene loads. The popups come with the offers.
class OfferPopupUIHandler : public Engyn::Behaviour {
  ENGYN_TYPE(OfferPopupUIHandler, (Engyn::Behaviour))
 public:
  static constexpr const char* TemplateName = "OfferPopupUIHandler";
};
