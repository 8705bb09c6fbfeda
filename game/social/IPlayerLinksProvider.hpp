/*
 * Hands out the player's links through an abstract getter returning a shared pointer.
 */
#pragma once
#include <memory>

class PlayerLinks;

class IPlayerLinksProvider {
 public:
  virtual ~IPlayerLinksProvider() = default;
  virtual const std::shared_ptr<PlayerLinks>& Links() const = 0;
};
