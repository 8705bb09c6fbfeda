#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/level-editor/DifficultyPattern.hpp"

// The target difficulty of each level, from "Dictionaries/difficultyPatterns.json" of the working
// directory. Loaded on first use and kept.
class DifficultyHelper {
 public:
  static constexpr const char* kPatternsFile = "Dictionaries/difficultyPatterns.json";

  // The folder that holds "Dictionaries/"; the current directory when empty. Forgets what was loaded.
  static void SetWorkingDirectory(std::string directory);
  // Reads the file; a missing or malformed one leaves no pattern (logged), so every target is 0.
  static void Load();
  // The same from the file's text; false (logged, no pattern) when it is malformed.
  static bool LoadText(std::string_view json);
  // The covering pattern's value at (level - Min) modulo its count, a negative value meaning the
  // reference board's own average; 0 beyond every pattern or below the covering pattern's Min.
  static float GetLevelDifficulty(int32_t level, float baseBoardAverageDifficulty);
  static const std::vector<DifficultyPattern>& Patterns();
  // Back to nothing loaded.
  static void Reset();

 private:
  static std::optional<std::vector<DifficultyPattern>> _patterns;
  static std::string _workingDirectory;
  static bool _outsideLogged;
};
