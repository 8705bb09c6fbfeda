// The JSON writer's number forms: the round-trip text of every double and float (from the input's
// bytes, and from decimals of 15-17 digits spelled by it) is the 15-digit (7) general form when that
// reads back, else the 17-digit (9) one, and it reads back as the same value; the JSON writer's form
// is that text with ".0" after a whole number.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "framework/attributes/AttrNumberFormat.hpp"
#include "fuzz/FuzzCheck.hpp"

using namespace Lanternfold::Attributes::Detail;

namespace {

template <class F>
std::string Defined(F v, int shortDigits, int longDigits) {
  char buf[kNumberTextMax];
  std::string text(buf, FormatGeneral(buf, v, shortDigits));
  F back{};
  std::from_chars(text.data(), text.data() + text.size(), back);
  if (back == v) return text;
  return std::string(buf, FormatGeneral(buf, v, longDigits));
}

template <class F>
void Check(F v, int shortDigits, int longDigits) {
  if (!std::isfinite(v)) return;
  char buf[kNumberTextMax];
  const std::string text(buf, FormatRoundTrip(buf, v));
  FuzzCheck(text == Defined(v, shortDigits, longDigits), "the round-trip form differs from its definition");
  F back{};
  std::from_chars(text.data(), text.data() + text.size(), back);
  FuzzCheck(back == v && std::signbit(back) == std::signbit(v), "the round-trip form does not read back");
  const std::string real(buf, FormatRoundTripReal(buf, v));
  const bool whole = text.find_first_of(".E") == std::string::npos;
  FuzzCheck(real == (whole ? text + ".0" : text),
            "the writer's form is not the round-trip form with its point");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (size_t i = 0; i + 8 <= size; i += 8) {
    uint64_t bits;
    std::memcpy(&bits, data + i, 8);
    double d;
    std::memcpy(&d, &bits, 8);
    Check(d, 15, 17);
    // The same digits as a decimal near a power of ten, where the digit count changes.
    const std::string decimal = std::to_string(bits % 100000000000000000ULL) + "e" +
                                std::to_string(static_cast<int>((bits >> 57) % 64) - 40);
    double near = 0;
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), near);
    Check(near, 15, 17);
    float f;
    const uint32_t low = static_cast<uint32_t>(bits);
    std::memcpy(&f, &low, 4);
    Check(f, 7, 9);
  }
  return 0;
}
