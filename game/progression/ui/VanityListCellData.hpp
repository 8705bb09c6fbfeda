#pragma once
#include <memory>

#include "game/progression/VanityItem.hpp"

// What one cell of the cosmetics grid shows.
struct VanityListCellData {
  std::shared_ptr<VanityItem> Item;
};

// A part of a cosmetics cell that rebuilds content of the cell at each binding (run first).
class IVanityCellVisualsCreator {
 public:
  virtual ~IVanityCellVisualsCreator() = default;
  virtual void CreateVisuals(const VanityListCellData& data) = 0;
};

// A part of a cosmetics cell that adapts the cell to its item at each binding (run after the
// creators).
class IVanityCellVisualsModifier {
 public:
  virtual ~IVanityCellVisualsModifier() = default;
  virtual void ModifyVisuals(const VanityListCellData& data) = 0;
};
