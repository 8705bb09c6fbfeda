#include "framework/hardware/KeptDeviceId.hpp"

#include <array>
#include <random>

#include "framework/storage/KeychainItem.hpp"
#include "framework/storage/KeychainItemException.hpp"

namespace Lanternfold::Hardware {

std::string KeptDeviceId::NewGuid() {
  std::string text;
  NewGuid(text);
  return text;
}

void KeptDeviceId::NewGuid(std::string& text) {
  // The system's source, not the game's generator: ids of two devices must not follow each other.
  std::random_device source;
  std::array<uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    const uint32_t word = source();
    for (std::size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<uint8_t>(word >> (8 * j));
  }
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
  static constexpr char kDigits[] = "0123456789abcdef";
  text.clear();
  text.reserve(36);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0x0F];
  }
}

std::string KeptDeviceId::Read() {
  std::string id;
  try {
    const Storage::KeychainItem item(ItemId, AccessGroup);
    id = item.Value();
    if (id.empty()) {
      id = NewGuid();
      item.SetValue(id);
    }
  } catch (const Storage::KeychainItemException&) {
    // Without the keychain the id serves this run only.
  }
  if (id.empty()) id = NewGuid();
  return id;
}

}  // namespace Lanternfold::Hardware
