#pragma once
#include <string>
#include <vector>

#include "game/level-editor/CrossWord.hpp"

// The three weights of a layout's score, as the editor's layout panel gives them.
struct LayoutWeights {
  float SquareShapeWeight = 1;
  float SmallBoardWeight = 1;
  float IntersectionsWeight = 1;
};

// Lays words out as a crossword: 1000 random layouts, the best-scored one returned.
class CrossWordGenerator {
 public:
  static constexpr int kAttempts = 1000;

  // Every position at 0 or more; empty when no layout scored above 0, or for no words.
  static std::vector<CrossWord> Generate(const std::vector<std::string>& wordList, int maxBoardColumns,
                                         int maxBoardRows, const LayoutWeights& randomLayoutController);
  // The board with the new word added has no fully filled 2 x 2 block.
  static bool IsValidBoard(const std::vector<CrossWord>& crossWordBoard, const CrossWord& newWord);
  static void ComputeBoardLimits(const std::vector<CrossWord>& crossWordBoard, int& maxX, int& maxY,
                                 int& minX, int& minY);
  static float CrossWordBoardScore(const std::vector<CrossWord>& crossWordBoard, int numWords,
                                   int maxBoardColumns, int maxBoardRows, float squareShapeWeight,
                                   float smallBoardWeight, float intersectionsWeight);
  static float GetIntersectionScore(const std::vector<CrossWord>& crossWordBoard);
};
