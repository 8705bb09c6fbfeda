#pragma once
#include "game/map/IStarVisualsController.hpp"
#include "platform/engyn/core/Object.hpp"

// A switch of the stars' look, off at first; each flip reports the new value.
class StarStateController : public Engyn::Object, public IStarVisualsController {
 public:
  bool StarVisualsOn() const override { return _starVisualsOn; }
  Engyn::Event<bool>& OnStarVisualsUpdate() override { return _onStarVisualsUpdate; }
  void SwitchStarVisuals() override {
    _starVisualsOn = !_starVisualsOn;
    _onStarVisualsUpdate.Raise(_starVisualsOn);
  }

 private:
  bool _starVisualsOn = false;
  Engyn::Event<bool> _onStarVisualsUpdate;
};
