#pragma once
#include "game/modes/ISaveLevelHander.hpp"

// Saves and restores the level in progress when the mode says so at construction.
class StandardSaveLevelHandler : public ISaveLevelHander {
 public:
  explicit StandardSaveLevelHandler(bool canSaveLoad) : _canSaveLoad(canSaveLoad) {}
  bool CanSaveLoadLevel() const override { return _canSaveLoad; }

 private:
  bool _canSaveLoad;
};
