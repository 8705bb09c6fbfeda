#pragma once
#include <cstddef>
#include <string_view>

namespace Lanternfold::Attributes {

// Whether brackets and braces outside strings nest deeper than `limit`: a hostile text can be
// turned away before a parser builds anything for it.
inline bool JsonNestsDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace Lanternfold::Attributes
