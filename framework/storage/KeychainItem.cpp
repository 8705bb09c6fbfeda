/*
 * Works out the full name of a keychain entry and passes reads and writes to KeychainBridge,
 * turning failure statuses into exceptions. The default group and the seed id are fetched at first
 * use and kept for the process.
 */
#include "framework/storage/KeychainItem.hpp"

#include "framework/storage/KeychainItemException.hpp"

namespace Lanternfold::Storage {

std::optional<std::string> KeychainItem::_defaultAccessGroup;
std::optional<std::string> KeychainItem::_seedId;

const std::string& KeychainItem::DefaultAccessGroup() {
  if (!_defaultAccessGroup) _defaultAccessGroup = KeychainBridge::LFEngynKeychainGetDefaultAccessGroup();
  return *_defaultAccessGroup;
}

const std::string& KeychainItem::SeedId() {
  if (!_seedId) {
    const std::string& group = DefaultAccessGroup();
    // "local.com.example.app" gives "local"; without a dot, find returns npos and the whole group
    // is the seed.
    _seedId = group.substr(0, group.find('.'));
  }
  return *_seedId;
}

KeychainItem::KeychainItem(std::string id, const std::string& accessGroup, const std::string& service)
    : _id(std::move(id)) {
  const std::string& seed = SeedId();
  auto prefixed = [&](const std::string& name) { return seed.empty() ? name : seed + kSeparator + name; };
  _accessGroup = accessGroup.empty() ? DefaultAccessGroup() : prefixed(accessGroup);
  // Must follow the group, which it may copy. With seed "local", group "shared" and no service,
  // both become "local.shared".
  _service = service.empty() ? _accessGroup : prefixed(service);
}

std::string KeychainItem::Value() const {
  return KeychainBridge::LFEngynKeychainGet(BridgeItem());
}

void KeychainItem::SetValue(const std::string& value) const {
  int status = KeychainBridge::LFEngynKeychainSet(BridgeItem(), value);
  if (status != 0) throw KeychainItemException(status);
}

void KeychainItem::Clear() const {
  int status = KeychainBridge::LFEngynKeychainClear(BridgeItem());
  if (status != 0) throw KeychainItemException(status);
}

}  // namespace Lanternfold::Storage
