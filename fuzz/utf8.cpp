// The UTF-8 check: every way of it (a sequence at a time, 16- and 32-byte blocks, the one chosen for
// this processor) gives the answer of the engine's own decoder, from every start within a block.
#include <cstdint>
#include <string_view>

#include "framework/attributes/Utf8Validate.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes::Detail;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto* text = reinterpret_cast<const char*>(data);
  for (size_t skip = 0; skip < 4 && skip <= size; ++skip) {
    const char* t = text + skip;
    const size_t n = size - skip;
    const bool expected = Engyn::Utf8::IsValid(std::string_view(t, n));
    FuzzCheck(ValidUtf8(t, n) == expected, "the chosen check disagrees with the decoder");
    FuzzCheck(ValidUtf8Blocks(t, n) == expected, "the block check disagrees with the decoder");
    for (Utf8Check way : {Utf8Check::Scalar, Utf8Check::Ssse3, Utf8Check::Avx2})
      if (Utf8CheckAvailable(way))
        FuzzCheck(ValidUtf8With(way, t, n) == expected, "a way disagrees with the decoder");
  }
  return 0;
}
