#include "framework/attributes/JsonScanner.hpp"

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Attributes::Detail {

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
    what += hex[c >> 4];
    what += hex[c & 15];
  }
  ThrowJsonError(what.c_str(), offset);
}

}  // namespace Lanternfold::Attributes::Detail
