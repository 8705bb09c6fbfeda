#pragma once
#include <optional>
#include <string>
#include <vector>

// A board compared by how far out its first empty cell reaches: smaller is better.
class ReorganizedGrid {
 public:
  // A missing cell (none) counts as empty, like "".
  using Board = std::vector<std::vector<std::optional<std::string>>>;

  explicit ReorganizedGrid(const Board& dataBoard);

  bool IsBetterThan(const ReorganizedGrid& other) const {
    return _biggestDimension < other._biggestDimension;
  }
  int BiggestDimension() const { return _biggestDimension; }
  const Board& DataBoard() const { return _dataBoard; }

 private:
  int _biggestDimension = 0;
  Board _dataBoard;
};
