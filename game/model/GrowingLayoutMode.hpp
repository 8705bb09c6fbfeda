#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/model/SpecificMode.hpp"

// Word text to its step, in the order the words were first listed.
class GrowingLayoutMode : public SpecificMode {
 public:
  // A word set again keeps its place and takes the new step.
  void Set(std::string_view word, int32_t step) {
    for (auto& entry : Steps) {
      if (entry.first == word) {
        entry.second = step;
        return;
      }
    }
    Steps.emplace_back(std::string(word), step);
  }
  // −1 for a word not listed.
  int32_t GetStep(std::string_view word) const {
    for (const auto& entry : Steps) {
      if (entry.first == word) return entry.second;
    }
    return -1;
  }
  // The step of a board word; −1 for a word the level does not list.
  int32_t GetStepForWord(std::string_view word) const { return GetStep(word); }
  // The word -> step table, a copy the caller may change.
  std::map<std::string, int32_t, std::less<>> GetDictionaryCopy() const {
    return {Steps.begin(), Steps.end()};
  }
  std::vector<std::pair<std::string, int32_t>> Steps;
};
