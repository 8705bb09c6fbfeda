#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The letters of one language, as the word values count them: a contiguous range of codes above
// CharacterOffset, and the language's letters outside that range.
class AlphabetConstraints {
 public:
  // Offset 0, size 0, no extra letters.
  AlphabetConstraints() = default;
  AlphabetConstraints(int32_t characterOffset, int32_t size, std::vector<char32_t> otherChars)
      : CharacterOffset(characterOffset), Size(size), OtherChars(std::move(otherChars)) {}

  // The fixed table, language id to alphabet. A missing id has no alphabet: `Lang().at(id)`
  // throws.
  static const std::map<std::string, AlphabetConstraints, std::less<>>& Lang();

  // True inside the Size + 2 codes above the offset (one on each side of the letters), or for one
  // of OtherChars.
  bool IsLetterValid(char32_t letter) const;
  // The number base of the word values.
  int32_t Base() const { return Size + 2; }

  int32_t CharacterOffset = 0;
  int32_t Size = 0;
  // Empty where the language has none.
  std::vector<char32_t> OtherChars;
};
