#pragma once

// A registered section of a feature whose state moves on with the player's own: the player calls
// each such section, in registration order, at these steps. Every step has nothing to do by default.
class IPlayerProgressHooks {
 public:
  virtual ~IPlayerProgressHooks() = default;
  // The player took its fields (a save read, or a new player): what the section read is its own now.
  virtual void OnPlayerInit() {}
  // The player was given its services (every start): the feature's managers can be asked for.
  virtual void OnServicesGiven() {}
  // A campaign level was won, before the player's highest level moves on.
  virtual void OnLevelCompleting() {}
  // The same, after it moved on.
  virtual void OnLevelCompleted() {}
};
