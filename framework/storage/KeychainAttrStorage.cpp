/*
 * Stores each tree as JSON text in a keychain item built afresh for the call, so changes to the
 * public prefix, group or service apply from the next call on. Statuses other than 0 reach the
 * caller as exceptions from KeychainItem.
 */
#include "framework/storage/KeychainAttrStorage.hpp"

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/storage/KeychainItem.hpp"

namespace Lanternfold::Attributes {

KeychainAttrStorage::KeychainAttrStorage(std::string prefix, std::string accessGroup, std::string service)
    : Serializer(std::make_shared<JsonAttrSerializer>()),
      Parser(std::make_shared<JsonAttrParser>()),
      Prefix(std::move(prefix)),
      AccessGroup(std::move(accessGroup)),
      Service(std::move(service)) {}

AttrPtr<Attr> KeychainAttrStorage::Load(const std::string& key) {
  std::string value = Storage::KeychainItem(Prefix + key, AccessGroup, Service).Value();
  // The empty text means "no item" and is never given to the parser.
  return value.empty() ? nullptr : Parser->ParseString(value);
}

void KeychainAttrStorage::Save(const std::string& key, const AttrPtr<Attr>& attr) {
  Storage::KeychainItem(Prefix + key, AccessGroup, Service).SetValue(Serializer->SerializeString(attr));
}

void KeychainAttrStorage::Remove(const std::string& key) {
  Storage::KeychainItem(Prefix + key, AccessGroup, Service).Clear();
}

bool KeychainAttrStorage::Has(const std::string& key) {
  // Does not parse, so a text that Load could not read still counts as present.
  return !Storage::KeychainItem(Prefix + key, AccessGroup, Service).Value().empty();
}

}  // namespace Lanternfold::Attributes
