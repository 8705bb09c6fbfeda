// The redaction rule: a secret planted anywhere in any text, in any form a log carries it, never
// survives, and no text makes the rule fail.
#include <cstdint>
#include <string_view>

#include "framework/network/Redaction.hpp"
#include "framework/network/tests/RedactionProperty.hpp"
#include "fuzz/FuzzCheck.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  Lanternfold::Network::Redaction::Redact(all);
  if (size < 3) return 0;
  const std::string_view rest = all.substr(3);
  const size_t half = rest.size() / 2;
  FuzzCheck(!RedactionProperty::Survives(rest.substr(0, half), rest.substr(half), data[0], data[1], data[2]),
            "a planted secret survived the redaction");
  return 0;
}
