#include "framework/cryptography/XorCryptographer.hpp"

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::Cryptography {

XorCryptographer::XorCryptographer(std::string_view password) {
  _keys.reserve(password.size());
  size_t pos = 0;
  char32_t cp;
  while (Engyn::Utf8::Next(password, pos, cp)) _keys.push_back(cp < 0x80 ? static_cast<uint8_t>(cp) : 0x3F);
}

void XorCryptographer::Apply(std::span<uint8_t> data) const {
  if (data.empty()) return;
  if (_keys.empty()) throw Engyn::ArgumentError("The key must hold at least one byte.");
  const size_t n = _keys.size();
  for (size_t i = 0, k = 0; i < data.size(); ++i) {
    data[i] ^= _keys[k];
    if (++k == n) k = 0;
  }
}

}  // namespace Lanternfold::Cryptography
