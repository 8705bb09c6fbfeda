#pragma once
#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/core/Object.hpp"

// The daily spinning wheel's configuration: the "themes" and "config" tabs of "spinning_wheel".
class SpinningWheelModel : public Engyn::Object {
 public:
  explicit SpinningWheelModel(const Lanternfold::Attributes::AttrDic& configuration);

  // Empty when missing.
  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& Themes() const {
    return _themes;
  }
  // The key–value tab "config" as a map.
  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& Config() const { return _config; }

 private:
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList> _themes;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> _config;
};
