#pragma once
#include <string>

namespace Lanternfold::Storage {

// The native plug-in's keychain entry points. The keychain exists on iOS only: on this platform
// every entry point fails with NotImplementedError "Keychain is only supported on Ios".
class KeychainBridge {
 public:
  struct ItemStruct {
    std::string Id;
    std::string Service;
    std::string AccessGroup;
  };

  static int LFEngynKeychainSet(const ItemStruct& item, const std::string& value);
  static std::string LFEngynKeychainGet(const ItemStruct& item);
  static int LFEngynKeychainClear(const ItemStruct& item);
  static std::string LFEngynKeychainGetDefaultAccessGroup();
};

}  // namespace Lanternfold::Storage
