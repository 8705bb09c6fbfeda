#pragma once
#include "platform/engyn/core/Object.hpp"

// Completes the store's purchases; it exists from the title screen on.
class IGameStorePurchaseHandler {
 public:
  virtual ~IGameStorePurchaseHandler() = default;
};

// Nothing can be bought: no purchase to complete.
class EmptyGameStorePurchaseHandler : public Engyn::Object, public IGameStorePurchaseHandler {};
