#pragma once

// Whether the board saves the level in progress word by word and restores it on re-entry.
class ISaveLevelHander {
 public:
  virtual ~ISaveLevelHander() = default;
  virtual bool CanSaveLoadLevel() const = 0;
};
