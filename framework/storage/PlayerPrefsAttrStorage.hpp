#pragma once
#include <memory>
#include <string>

#include "framework/attributes/IAttrParser.hpp"
#include "framework/attributes/IAttrSerializer.hpp"
#include "framework/storage/IAttrStorage.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Attributes {

// JSON texts in the engine's preferences store under Prefix + key. The store's file is the
// user's alone (0600) and replaced atomically; it holds the login identity.
class PlayerPrefsAttrStorage final : public Engyn::Object, public IAttrStorage {
 public:
  PlayerPrefsAttrStorage();

  std::shared_ptr<IAttrSerializer> Serializer;
  std::shared_ptr<IAttrParser> Parser;
  std::string Prefix;

  // Null for a missing key and for an empty stored text.
  AttrPtr<Attr> Load(const std::string& key) override;
  // Writes the store to disk at once.
  void Save(const std::string& key, const AttrPtr<Attr>& attr) override;
  // Not written to disk until the next save.
  void Remove(const std::string& key) override;
  bool Has(const std::string& key) override;
};

}  // namespace Lanternfold::Attributes
