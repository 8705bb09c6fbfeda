#pragma once
#include "game/social/IFacebookConnectUIFlowHelper.hpp"
#include "platform/engyn/core/Action.hpp"

// The player's connection to the social network. Callbacks are removed by giving the same
// action again (a copy of the one registered).
class IGameSocialConnectionController {
 public:
  using Callback = Engyn::Action<>;

  virtual ~IGameSocialConnectionController() = default;
  virtual bool IsConnected() const = 0;
  // The social login's friends list has been loaded.
  virtual bool AreFriendInitialized() const { return false; }
  // Connected at least once, even when disconnected since.
  virtual bool HasConnectedBefore() const = 0;
  // Raised when the first connection's reward was given.
  virtual void AddOnFirstTimeLogin(const Callback& callback) { (void)callback; }
  virtual void RemoveOnFirstTimeLogin(const Callback& callback) { (void)callback; }
  virtual void Login(FacebookActionSource source) { (void)source; }
  virtual void Logout(FacebookActionSource source) { (void)source; }
  // Called at once as well when already connected; the error callback may be empty.
  virtual void RegisterOnLoginCallback(Callback callback, Callback errorCallback) = 0;
  virtual void UnregisterOnLoginCallback(const Callback& callback, const Callback& errorCallback) = 0;
  // Never called at once.
  virtual void RegisterOnLogoutCallback(Callback callback, Callback errorCallback) = 0;
  virtual void UnregisterOnLogoutCallback(const Callback& callback, const Callback& errorCallback) = 0;
};
