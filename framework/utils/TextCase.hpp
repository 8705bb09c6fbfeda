#pragma once
#include <string>
#include <string_view>

namespace Lanternfold::Utils {

// Invariant simple case mapping (one code point to one code point) for the scripts the game
// shows: Latin with its extensions, Greek, Cyrillic and Armenian. Others map to themselves.
class TextCase {
 public:
  static char32_t ToUpper(char32_t c);
  static char32_t ToLower(char32_t c);
  static std::string ToUpper(std::string_view text);
  static std::string ToLower(std::string_view text);
};

}  // namespace Lanternfold::Utils
