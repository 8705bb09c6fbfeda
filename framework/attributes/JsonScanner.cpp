/*
 * Turns a scanned number's digits and exponent into a double, and words scan failures as a
 * FormatError ending in the byte offset.
 */
#include "framework/attributes/JsonScanner.hpp"

#include <fast_float/fast_float.h>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Attributes::Detail {

bool JsonScanner::DecimalToDouble(uint64_t w, int64_t e10, bool negative, double& out) {
  // Eisel and Lemire's method: a 128-bit product with a table power of five, exact but for rare ties.
  using Format = fast_float::binary_format<double>;
  fast_float::adjusted_mantissa am = fast_float::compute_float<Format>(e10, w);
  // A negative power marks an undecided result: `out` stays unset and RealFrom reads the number's
  // text again.
  if (am.power2 < 0) return false;
  fast_float::to_float(negative, am, out);
  return true;
}

void ThrowJsonError(const char* what, uint64_t offset) {
  throw Engyn::FormatError(std::string(what) + " at offset " + std::to_string(offset) + ".");
}

void ThrowUnexpected(unsigned char c, uint64_t offset) {
  static const char hex[] = "0123456789abcdef";
  std::string what = "Unexpected ";
  if (c >= 0x20 && c < 0x7F) {
    what += "character '";
    what += static_cast<char>(c);
    what += "'";
  } else {
    what += "byte 0x";
    // The unsigned byte keeps both indexes within 0 to 15: 0x1F gives "1f".
    what += hex[c >> 4];
    what += hex[c & 15];
  }
  ThrowJsonError(what.c_str(), offset);
}

}  // namespace Lanternfold::Attributes::Detail
