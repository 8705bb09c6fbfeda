#pragma once
#include <optional>
#include <string>

#include "framework/storage/KeychainBridge.hpp"

namespace Lanternfold::Storage {

// One keychain entry, named by id, access group and service.
class KeychainItem {
 public:
  static constexpr const char* kSeparator = ".";

  // An empty access group is the default one; an empty service is the access group. Given ones
  // are prefixed with the seed id. Computing the seed id asks the keychain for its default access
  // group, so on a platform without a keychain construction fails.
  KeychainItem(std::string id, const std::string& accessGroup = {}, const std::string& service = {});

  const std::string& Id() const { return _id; }
  const std::string& AccessGroup() const { return _accessGroup; }
  const std::string& Service() const { return _service; }

  // The part of DefaultAccessGroup before its first "."; computed once per process.
  static const std::string& SeedId();
  static const std::string& DefaultAccessGroup();

  KeychainBridge::ItemStruct BridgeItem() const { return {_id, _service, _accessGroup}; }
  std::string Value() const;
  // A non-zero status is a KeychainItemException.
  void SetValue(const std::string& value) const;
  void Clear() const;

 private:
  std::string _id;
  std::string _accessGroup;
  std::string _service;
  static std::optional<std::string> _defaultAccessGroup;
  static std::optional<std::string> _seedId;
};

}  // namespace Lanternfold::Storage
