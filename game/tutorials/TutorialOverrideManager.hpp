#pragma once
#include "framework/attributes/AttrList.hpp"

// Applies the configuration's tutorial override rows ("key", "value", "min_version",
// "max_version") to the tutorial configuration when it is made; until that configuration exists
// it keeps the rows.
class TutorialOverrideManager {
 public:
  explicit TutorialOverrideManager(
      Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList> overrides)
      : _overrides(std::move(overrides)) {}

  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& Overrides() const {
    return _overrides;
  }

 private:
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList> _overrides;
};
