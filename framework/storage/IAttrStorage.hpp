#pragma once
#include <string>

#include "framework/attributes/Attr.hpp"

namespace Lanternfold::Attributes {

// Attribute trees kept under text keys, to outlive the app. Services resolve one under the
// tag "volatile" or "persistent".
class IAttrStorage {
 public:
  virtual ~IAttrStorage() = default;
  // The stored tree; null (or, for some storages, an empty value) when the key holds nothing.
  virtual AttrPtr<Attr> Load(const std::string& key) = 0;
  // Replaces what the key held.
  virtual void Save(const std::string& key, const AttrPtr<Attr>& attr) = 0;
  virtual void Remove(const std::string& key) = 0;
  virtual bool Has(const std::string& key) = 0;
};

}  // namespace Lanternfold::Attributes
