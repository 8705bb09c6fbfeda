#pragma once
#include <cstdint>
#include <string>

// What the mole and pyramid generators need of the editor: its grid's cells and its wheel field.
class IEditorGrid {
 public:
  virtual ~IEditorGrid() = default;
  virtual int32_t Rows() const = 0;
  virtual int32_t Columns() const = 0;
  // "" for an empty cell and outside the grid.
  virtual std::string GetCellText(int32_t row, int32_t column) const = 0;
  // Ignored outside the grid.
  virtual void SetCellText(int32_t row, int32_t column, const std::string& text) = 0;
  virtual void EmptyBoard() = 0;
  // The wheel field takes the letters and the possible-word list is rebuilt.
  virtual void SetWheelLetters(const std::string& letters) = 0;
};
