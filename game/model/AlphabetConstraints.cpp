/*
 * Keeps a table of per-language alphabets and tests letters against an entry, first by distance
 * from its offset, then in its list of extra characters.
 */
#include "game/model/AlphabetConstraints.hpp"

#include <algorithm>

const std::map<std::string, AlphabetConstraints, std::less<>>& AlphabetConstraints::Lang() {
  static const std::map<std::string, AlphabetConstraints, std::less<>> table{
      {"en", AlphabetConstraints(96, 26, {})},
      {"it", AlphabetConstraints(96, 26, {})},
      {"fr", AlphabetConstraints(96, 26, {})},
      {"es", AlphabetConstraints(96, 27, {U'\u00F1'})},
      {"de", AlphabetConstraints(96, 29, {U'\u00E4', U'\u00F6', U'\u00FC'})},
      {"pt", AlphabetConstraints(96, 27, {U'\u00E7'})},
      {"ru", AlphabetConstraints(1071, 33, {})},
  };
  return table;
}

bool AlphabetConstraints::IsLetterValid(char32_t letter) const {
  // Signed, so a letter below the offset turns negative and fails the range test: 'A' (65) with
  // offset 96 gives -31.
  int64_t code = static_cast<int64_t>(letter) - CharacterOffset;
  // With offset 1071 and size 33, U+0451 (1105) gives 34, under the limit of 35.
  if (code >= 0 && code < static_cast<int64_t>(Size) + 2) return true;
  return std::find(OtherChars.begin(), OtherChars.end(), letter) != OtherChars.end();
}
