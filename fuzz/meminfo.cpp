// Meminfo texts: reading never throws, a figure is only what its line says, and the bounded read
// ignores what lies past its limit.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/hardware/MemInfoText.hpp"
#include "fuzz/FuzzCheck.hpp"

using Lanternfold::Hardware::MemInfoText;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const MemInfoText info = MemInfoText::Parse(text);
  const bool mentionsTotal = text.substr(0, MemInfoText::MaxBytes).find("MemTotal") != std::string_view::npos;
  FuzzCheck(info.TotalBytes == 0 || mentionsTotal, "a total without a MemTotal line");

  // Whatever follows the limit changes nothing.
  std::string longer(text.substr(0, MemInfoText::MaxBytes));
  longer.resize(MemInfoText::MaxBytes, ' ');
  longer += "\nMemTotal: 1 kB\nMemAvailable: 1 kB\n";
  const MemInfoText bounded = MemInfoText::Parse(longer);
  const MemInfoText head = MemInfoText::Parse(std::string_view(longer).substr(0, MemInfoText::MaxBytes));
  FuzzCheck(bounded.TotalBytes == head.TotalBytes && bounded.AvailableBytes == head.AvailableBytes,
            "text past the limit was read");
  return 0;
}
