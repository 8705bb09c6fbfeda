// Composite formats, as localisation files and the server give them: only FormatError escapes,
// and the result stays within a fixed multiple of the format's length.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/base/Format.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Utils;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view format(reinterpret_cast<const char*>(data), size);
  const FormatArg args[] = {int32_t{-42}, 3.14159, "text",       int64_t{9007199254740993},
                            -0.0,         1e308,   uint8_t{200}, 'x',
                            float{2.5f},  true};
  try {
    const std::string out = Format(format, std::span<const FormatArg>(args));
    FuzzCheck(out.size() <= (size + 1) * 1024, "a short format made a huge text");
  } catch (const Engyn::FormatError&) {
  }
  return 0;
}
