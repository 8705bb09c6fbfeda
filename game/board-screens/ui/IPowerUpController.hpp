#pragma once
#include "game/model/QPResourcesUtils.hpp"
#include "platform/engyn/core/Action.hpp"

class ResourcesCost;

// A power-up's button as the board sees it: it asks to be used and reports how it was paid.
class IPowerUpController {
 public:
  using SpendEvent = Engyn::Event<const ResourcesCost&, bool, QPResourcesUtils::ResourceType>;
  virtual ~IPowerUpController() = default;
  // A press that can be paid.
  virtual Engyn::Event<>& OnActivation() = 0;
  // The final cost, whether it is the power-up item, and the power-up's type.
  virtual SpendEvent& OnSpend() = 0;
  virtual Engyn::Event<>& OnSpendFail() = 0;
};
