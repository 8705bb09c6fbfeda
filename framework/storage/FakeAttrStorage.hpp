#pragma once
#include <map>
#include <string>

#include "framework/storage/IAttrStorage.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Attributes {

// For tests: trees kept in memory, open to the test, with a count of saves.
class FakeAttrStorage : public Engyn::Object, public IAttrStorage {
 public:
  AttrPtr<Attr> Load(const std::string& key) override {
    auto it = Values.find(key);
    return it == Values.end() ? nullptr : it->second;
  }
  void Save(const std::string& key, const AttrPtr<Attr>& attr) override {
    ++Saves;
    Values[key] = attr;
  }
  void Remove(const std::string& key) override { Values.erase(key); }
  bool Has(const std::string& key) override { return Values.contains(key); }
  // The key's tree as text, or "<none>".
  std::string Text(const std::string& key) const {
    auto it = Values.find(key);
    return it == Values.end() || !it->second ? "<none>" : it->second->ToString();
  }

  std::map<std::string, AttrPtr<Attr>> Values;
  int Saves = 0;
};

}  // namespace Lanternfold::Attributes
