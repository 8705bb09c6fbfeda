#pragma once
#include <map>
#include <string>
#include <tuple>

namespace Lanternfold::Storage {

// Stand-in for the maker's Android class "es.lanternfold.engyn.base.PersistentAttrStorage":
// texts by (group prefix, custom prefix, key), with the Java object's four methods. This one
// keeps them in "<folder>/persistent_attr_storage.bin" (the user's alone, replaced atomically).
class AndroidPersistentStore {
 public:
  static constexpr const char* JavaClassName = "es.lanternfold.engyn.base.PersistentAttrStorage";
  static constexpr const char* FileName = "persistent_attr_storage.bin";

  // Reads the folder's file when present; an unreadable one is logged and the store starts empty.
  AndroidPersistentStore(std::string folder, std::string deviceUid);

  std::string getAttrForKey(const std::string& groupPrefix, const std::string& customPrefix,
                            const std::string& key, const std::string& defaultValue) const;
  bool setAttrForKey(const std::string& groupPrefix, const std::string& customPrefix, const std::string& key,
                     const std::string& value);
  bool removeAttrForKey(const std::string& groupPrefix, const std::string& customPrefix,
                        const std::string& key);
  bool contains(const std::string& groupPrefix, const std::string& customPrefix,
                const std::string& key) const;

  const std::string& FilePath() const { return _file; }

 private:
  using Key = std::tuple<std::string, std::string, std::string>;
  void Load();
  void Save() const;

  std::string _file;
  std::string _deviceUid;
  std::map<Key, std::string> _values;
};

}  // namespace Lanternfold::Storage
