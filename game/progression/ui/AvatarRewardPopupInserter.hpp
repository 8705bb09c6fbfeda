#pragma once
#include <cstdint>

#include "game/shell/ui/PopupInserter.hpp"

// The avatar won by the level just played. No level unlocks an avatar yet, so it is done at once.
class AvatarRewardPopupInserter : public PopupInserter {
 public:
  AvatarRewardPopupInserter(int32_t level, bool firstTime) : _level(level), _firstTime(firstTime) {}
  int32_t Level() const { return _level; }
  bool FirstTime() const { return _firstTime; }

 protected:
  Engyn::Ref<UIViewController> StartImpl() override { return {}; }
  bool IsDone() override { return true; }

 private:
  int32_t _level;
  bool _firstTime;
};
