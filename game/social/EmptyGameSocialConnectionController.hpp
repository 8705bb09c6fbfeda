#pragma once
#include "game/social/IGameSocialConnectionController.hpp"
#include "platform/engyn/core/Object.hpp"

// The default until the social sign-in is installed: never connected, no callback ever called.
class EmptyGameSocialConnectionController : public Engyn::Object, public IGameSocialConnectionController {
 public:
  bool IsConnected() const override { return false; }
  bool HasConnectedBefore() const override { return false; }
  void RegisterOnLoginCallback(Callback, Callback) override {}
  void UnregisterOnLoginCallback(const Callback&, const Callback&) override {}
  void RegisterOnLogoutCallback(Callback, Callback) override {}
  void UnregisterOnLogoutCallback(const Callback&, const Callback&) override {}
};
