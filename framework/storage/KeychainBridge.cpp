#include "framework/storage/KeychainBridge.hpp"

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Storage {

namespace {
[[noreturn]] void Unsupported() {
  throw Engyn::NotImplementedError("Keychain is only supported on Ios");
}
}  // namespace

int KeychainBridge::LFEngynKeychainSet(const ItemStruct&, const std::string&) {
  Unsupported();
}
std::string KeychainBridge::LFEngynKeychainGet(const ItemStruct&) {
  Unsupported();
}
int KeychainBridge::LFEngynKeychainClear(const ItemStruct&) {
  Unsupported();
}
std::string KeychainBridge::LFEngynKeychainGetDefaultAccessGroup() {
  Unsupported();
}

}  // namespace Lanternfold::Storage
