#pragma once
#include "platform/engyn/core/Object.hpp"

// Makes the store load its products once the player is logged in.
class IGameStoreLoader {
 public:
  virtual ~IGameStoreLoader() = default;
  virtual void Start() = 0;
};

// No store bound: nothing to load.
class EmptyGameStoreLoader : public Engyn::Object, public IGameStoreLoader {
 public:
  void Start() override { ++Starts; }
  int Starts = 0;
};
