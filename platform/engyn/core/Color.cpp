/*
 * Turns a colour name or a hex string into float components. A leading '#' chooses the hex path;
 * other text is looked up in a fixed table. The output is written only once the whole text has
 * been accepted.
 */
#include "platform/engyn/core/Color.hpp"

#include <cstdint>

namespace Engyn {

namespace {
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Negative, so a caller can tell a bad character from the digit 0.
  return -1;
}

// Folds only the first argument, and only ASCII letters, so the second must already be lower case,
// as the table's names are.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

struct Named {
  std::string_view name;
  uint8_t r, g, b, a;
};
constexpr Named kNames[] = {
    {"black", 0, 0, 0, 255},       {"white", 255, 255, 255, 255},  {"red", 255, 0, 0, 255},
    {"green", 0, 128, 0, 255},     {"lime", 0, 255, 0, 255},       {"blue", 0, 0, 255, 255},
    {"yellow", 255, 255, 0, 255},  {"cyan", 0, 255, 255, 255},     {"aqua", 0, 255, 255, 255},
    {"magenta", 255, 0, 255, 255}, {"fuchsia", 255, 0, 255, 255},  {"gray", 128, 128, 128, 255},
    {"grey", 128, 128, 128, 255},  {"silver", 192, 192, 192, 255}, {"maroon", 128, 0, 0, 255},
    {"olive", 128, 128, 0, 255},   {"navy", 0, 0, 128, 255},       {"purple", 128, 0, 128, 255},
    {"teal", 0, 128, 128, 255},    {"orange", 255, 165, 0, 255},   {"clear", 0, 0, 0, 0},
};
}  // namespace

bool Color::ParseHtml(std::string_view text, Color& out) {
  if (text.empty()) return false;
  if (text.front() != '#') {
    for (const Named& n : kNames)
      if (EqualsIgnoreCase(text, n.name)) {
        out = {n.r / 255.f, n.g / 255.f, n.b / 255.f, n.a / 255.f};
        return true;
      }
    return false;
  }
  std::string_view digits = text.substr(1);
  const size_t n = digits.size();
  // Also bounds n to the 8 slots of the array below.
  if (n != 3 && n != 4 && n != 6 && n != 8) return false;
  int values[8];
  for (size_t i = 0; i < n; ++i)
    if ((values[i] = Hex(digits[i])) < 0) return false;
  // Alpha stays 1 when the text has only three components.
  float parts[4] = {0, 0, 0, 1};
  const bool shortForm = n <= 4;
  const size_t count = shortForm ? n : n / 2;
  for (size_t i = 0; i < count; ++i) {
    // A short digit stands for itself doubled: 8 becomes 8 * 17 = 136, the same as 88 in the long
    // form (8 * 16 + 8).
    int v = shortForm ? values[i] * 17 : values[2 * i] * 16 + values[2 * i + 1];
    parts[i] = v / 255.f;
  }
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

}  // namespace Engyn
