#pragma once
#include <memory>
#include <string>

#include "framework/attributes/IAttrParser.hpp"
#include "framework/attributes/IAttrSerializer.hpp"
#include "framework/storage/IAttrStorage.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Attributes {

// JSON texts in keychain items named Prefix + key (on the desktop, the bridge's own file).
class KeychainAttrStorage final : public Engyn::Object, public IAttrStorage {
 public:
  KeychainAttrStorage(std::string prefix = {}, std::string accessGroup = {}, std::string service = {});

  std::shared_ptr<IAttrSerializer> Serializer;
  std::shared_ptr<IAttrParser> Parser;
  std::string Prefix;
  std::string AccessGroup;
  std::string Service;

  // An empty item value loads as null.
  AttrPtr<Attr> Load(const std::string& key) override;
  void Save(const std::string& key, const AttrPtr<Attr>& attr) override;
  void Remove(const std::string& key) override;
  bool Has(const std::string& key) override;
};

}  // namespace Lanternfold::Attributes
