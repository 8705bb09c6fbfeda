#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/IAttrParser.hpp"
#include "framework/attributes/IAttrSerializer.hpp"
#include "framework/storage/IAttrStorage.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Attributes {

// One JSON file per key under a root directory ("{root}/{key}"). A key may name a file in a
// subfolder ("a/b"); keys that could leave the root or name another key's file (empty, absolute,
// empty, "." or ".." segments, backslash, NUL) are refused with an ArgumentError. Saves replace
// the file atomically; opening a storage removes the temporaries of saves a killed process left
// in its root (under the data-folder lock).
class FileAttrStorage final : public Engyn::Object, public IAttrStorage {
 public:
  // JSON under the app's persistent data path.
  FileAttrStorage();
  explicit FileAttrStorage(std::string root);
  FileAttrStorage(std::shared_ptr<IAttrParser> parser, std::shared_ptr<IAttrSerializer> serializer,
                  std::string root);

  // Change counters by root, shared by every instance in the process (main thread only).
  static std::map<std::string, uint32_t>& SyncStatus();

  // ArgumentError for a key that could leave the root.
  std::string GetPath(const std::string& key) const;
  static void CheckKey(const std::string& key);

  AttrPtr<Attr> Load(const std::string& key) override;
  void Save(const std::string& key, const AttrPtr<Attr>& attr) override;
  void Remove(const std::string& key) override;
  bool Has(const std::string& key) override;

  // The names of the files directly in the root (temporaries and the lock file left out), listed again after
  // any instance over the same root saved or removed a key.
  const std::vector<std::string>& StoredKeys();
  bool IsSynced() const;
  void Sync();
  void Invalidate();

  const std::string& Root() const { return _root; }

 private:
  uint32_t CurrentSyncId() const;

  std::shared_ptr<IAttrSerializer> _serializer;
  std::shared_ptr<IAttrParser> _parser;
  std::string _root;
  std::optional<std::vector<std::string>> _storedKeys;
  uint32_t _syncId = 0;
};

}  // namespace Lanternfold::Attributes
