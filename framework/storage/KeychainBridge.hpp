#pragma once
#include <filesystem>
#include <string>

namespace Lanternfold::Storage {

// The keychain entry points. The device keychain belongs to the native plug-in, which this build
// has not; here the entries live in a file of their own, "<persistent data>/secrets/keychain.json",
// readable by the user alone (0600, in a 0700 folder), apart from the preferences. Without a
// persistent folder they are kept in memory. Statuses: 0 for success, else the system's error
// number.
class KeychainBridge {
 public:
  static constexpr const char* FolderName = "secrets";
  static constexpr const char* FileName = "keychain.json";
  // The desktop's default access group, before the app's identifier.
  static constexpr const char* DesktopSeedId = "local";

  struct ItemStruct {
    std::string Id;
    std::string Service;
    std::string AccessGroup;
  };

  static int LFEngynKeychainSet(const ItemStruct& item, const std::string& value);
  // The empty text when the item holds nothing.
  static std::string LFEngynKeychainGet(const ItemStruct& item);
  static int LFEngynKeychainClear(const ItemStruct& item);
  static std::string LFEngynKeychainGetDefaultAccessGroup();

  // Empty when the app has no persistent folder.
  static std::filesystem::path FilePath();
};

}  // namespace Lanternfold::Storage
