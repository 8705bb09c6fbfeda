#pragma once
#include <functional>

// The player's connection to the social network.
class IGameSocialConnectionController {
 public:
  using Callback = std::function<void()>;

  virtual ~IGameSocialConnectionController() = default;
  virtual bool IsConnected() const = 0;
  // Connected at least once, even when disconnected since.
  virtual bool HasConnectedBefore() const = 0;
  virtual void RegisterOnLoginCallback(Callback callback, Callback errorCallback) = 0;
  virtual void UnregisterOnLoginCallback() = 0;
  virtual void RegisterOnLogoutCallback(Callback callback) = 0;
  virtual void UnregisterOnLogoutCallback() = 0;
};
