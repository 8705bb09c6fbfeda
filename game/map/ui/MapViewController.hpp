#pragma once
#include <cstdint>

#include "framework/gui/UIViewController.hpp"
#include "game/map/IMapLevelLoader.hpp"
#include "platform/engyn/assets/Sprite.hpp"

// The saga map screen, as far as other screens ask it for something.
class MapViewController : public Lanternfold::GUIControl::UIViewController, public IMapLevelLoader {
  ENGYN_TYPE(MapViewController, (Lanternfold::GUIControl::UIViewController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
  // Set by a world node once its unlock has played; the map's appear waits for it.
  bool UnlockWorldAnimationFinished = false;

  // Launches a level pressed on the map.
  void LoadLevel(int32_t) override {}
  // Reloads the map cells and centres the map on the current level.
  virtual void ReloadData() {}
  // Before the map shows again: whether a world is being unlocked, the picture to start from
  // and whether the content is infinite.
  virtual void SetupView(bool unlockingWorld, Engyn::Ref<Engyn::Sprite> background, bool isInfiniteContent) {
    _unlockingWorld = unlockingWorld;
    _background = std::move(background);
    _isInfiniteContent = isInfiniteContent;
  }
  // Coming back from a level: the map's checks of what the level earned run (or not) on appear.
  virtual void SetupEnableComingFromLevelChecks(int32_t levelCompleted, bool firstTime) {
    _comingFromLevel = true;
    _levelCompleted = levelCompleted;
    _firstTimeCompleted = firstTime;
  }
  virtual void SetupDisableComingFromLevelChecks() { _comingFromLevel = false; }

  bool ComingFromLevel() const { return _comingFromLevel; }
  int32_t LevelCompleted() const { return _levelCompleted; }
  bool FirstTimeCompleted() const { return _firstTimeCompleted; }
  bool UnlockingWorld() const { return _unlockingWorld; }
  const Engyn::Ref<Engyn::Sprite>& Background() const { return _background; }

 private:
  Engyn::Ref<Engyn::Sprite> _background;
  int32_t _levelCompleted = 0;
  bool _comingFromLevel = false;
  bool _firstTimeCompleted = false;
  bool _unlockingWorld = false;
  bool _isInfiniteContent = false;
};
