#pragma once
#include <string>

namespace Lanternfold::Hardware {

// A device id made once and kept in the keychain, so every run of the app on this device sends
// the same one while each device has its own.
class KeptDeviceId {
 public:
  static constexpr const char* ItemId = "LFDeviceID";
  static constexpr const char* AccessGroup = "es.lanternfold";

  // The kept id; a new random one is made and kept when there is none. When the keychain fails,
  // a new id serves without being kept.
  static std::string Read();
  // A random (version 4) GUID: 32 lower-case hexadecimal digits in groups of 8-4-4-4-12.
  static std::string NewGuid();
  // The same, written over `text` (its storage reused, so a kept string takes a new id without
  // allocating).
  static void NewGuid(std::string& text);
};

}  // namespace Lanternfold::Hardware
