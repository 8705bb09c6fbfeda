#pragma once
#include <cstdint>

// Decides whether the board generator shows a cell's tile (the growing layout hides cells).
class IBoardGeneratorTileValidator {
 public:
  virtual ~IBoardGeneratorTileValidator() = default;
  virtual bool CanDisplayTile(int32_t row, int32_t column) = 0;
};
