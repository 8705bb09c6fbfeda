#pragma once

class ResourcePool;

// Anything that owns a wallet; the player model is one.
class IPlayerResources {
 public:
  virtual ~IPlayerResources() = default;
  virtual ResourcePool& Resources() = 0;
};
