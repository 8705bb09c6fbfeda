#pragma once
#include "game/model/RawPlayerSection.hpp"

// The daily wheel's player data under "daily_rewards"; kept as read until the wheel is installed.
class SpinningWheelPlayerModel : public Engyn::Object {
 public:
  void Parse(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& root) {
    _section = RawPlayerSection(root);
  }
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Serialize() const {
    return _section.Value();
  }

 private:
  RawPlayerSection _section;
};
