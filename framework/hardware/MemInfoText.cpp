#include "framework/hardware/MemInfoText.hpp"

#include <fstream>
#include <limits>

namespace Lanternfold::Hardware {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// "<digits> kB" (or "<digits>" alone, as bytes), with blanks around; none for anything else or an
// amount that does not fit 64 bits.
bool ReadAmount(std::string_view value, uint64_t& bytes) {
  std::size_t i = 0;
  while (i < value.size() && IsBlank(value[i])) ++i;
  const std::size_t digitsStart = i;
  uint64_t amount = 0;
  for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
    const uint64_t digit = static_cast<uint64_t>(value[i] - '0');
    if (amount > (std::numeric_limits<uint64_t>::max() - digit) / 10) return false;
    amount = amount * 10 + digit;
  }
  if (i == digitsStart) return false;
  while (i < value.size() && IsBlank(value[i])) ++i;
  std::string_view unit = value.substr(i);
  while (!unit.empty() && (IsBlank(unit.back()) || unit.back() == '\r')) unit.remove_suffix(1);
  uint64_t factor = 1;
  if (unit == "kB")
    factor = 1024;
  else if (!unit.empty())
    return false;
  if (amount > std::numeric_limits<uint64_t>::max() / factor) return false;
  bytes = amount * factor;
  return true;
}

}  // namespace

MemInfoText MemInfoText::Parse(std::string_view text) {
  MemInfoText info;
  if (text.size() > MaxBytes) text = text.substr(0, MaxBytes);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, colon);
    uint64_t* figure = key == "MemTotal"       ? &info.TotalBytes
                       : key == "MemAvailable" ? &info.AvailableBytes
                                               : nullptr;
    if (!figure) continue;
    uint64_t bytes = 0;
    *figure = ReadAmount(line.substr(colon + 1), bytes) ? bytes : 0;
  }
  return info;
}

std::string MemInfoText::ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::string text(MaxBytes, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

}  // namespace Lanternfold::Hardware
