#pragma once

#include <string>

namespace Lanternfold::Crash::Detail {

// Appends `value` as exactly `width` decimal digits, zero-padded (dates and times of the logs).
inline void AppendDigits(std::string& out, int value, int width) {
  char text[8];
  for (int i = width - 1; i >= 0; --i) {
    text[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  out.append(text, static_cast<size_t>(width));
}

}  // namespace Lanternfold::Crash::Detail
