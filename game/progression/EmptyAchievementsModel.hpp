#pragma once
#include "game/progression/IAchievementsModel.hpp"
#include "platform/engyn/core/Object.hpp"

// No achievements are configured: nothing to prepare.
class EmptyAchievementsModel : public Engyn::Object, public IAchievementsModel {
 public:
  void Init() override { ++Inits; }
  int Inits = 0;
};
