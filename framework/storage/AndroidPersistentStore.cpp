/*
 * Keeps texts under three-part keys in a sorted map that mirrors one binary file. The constructor
 * fills the map from that file once; after that, lookups are answered from memory, and a change
 * rewrites the whole file before it returns. When that write throws, the change is undone in the
 * map and the caller gets the exception. Save and Load must agree on the layout: a count, then
 * four strings per entry.
 */
#include "framework/storage/AndroidPersistentStore.hpp"

#include <memory>
#include <optional>

#include "framework/base/Log.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/io/IReaderExtensions.hpp"
#include "framework/io/MemoryStream.hpp"
#include "framework/io/SystemBinaryReader.hpp"
#include "framework/io/SystemBinaryWriter.hpp"

namespace Lanternfold::Storage {

using namespace Lanternfold::IO;

AndroidPersistentStore::AndroidPersistentStore(std::string folder, std::string deviceUid)
    : _file(FileUtils::Combine(folder, FileName)), _deviceUid(std::move(deviceUid)) {
  Load();
}

void AndroidPersistentStore::Load() {
  // Before the first save there is no file: the map stays empty and nothing is logged.
  if (!FileUtils::ExistsFile(_file)) return;
  try {
    SystemBinaryReader reader(std::make_shared<MemoryStream>(FileUtils::ReadAllBytes(_file), false));
    int32_t count = IReaderExtensions::ReadCount(reader);
    for (int32_t i = 0; i < count; ++i) {
      // Declarators are evaluated in turn, so the strings are read in file order; as arguments of
      // a single call their order would be left open.
      std::string group = reader.ReadString(), custom = reader.ReadString(), key = reader.ReadString();
      _values[{std::move(group), std::move(custom), std::move(key)}] = reader.ReadString();
    }
  } catch (const std::exception& e) {
    // A damaged file must not stop the app; its values are lost.
    Lanternfold::Base::Log::x(e);
    // If the third of five entries fails, two are already in the map; clearing makes loading all
    // or nothing.
    _values.clear();
  }
}

void AndroidPersistentStore::Save() const {
  auto stream = std::make_shared<MemoryStream>();
  SystemBinaryWriter writer(stream);
  writer.Write(static_cast<int32_t>(_values.size()));
  for (const auto& [key, value] : _values) {
    writer.Write(std::get<0>(key));
    writer.Write(std::get<1>(key));
    writer.Write(std::get<2>(key));
    writer.Write(value);
  }
  FileUtils::WriteAllBytes(_file, stream->Data());
}

std::string AndroidPersistentStore::getAttrForKey(const std::string& groupPrefix,
                                                  const std::string& customPrefix, const std::string& key,
                                                  const std::string& defaultValue) const {
  auto it = _values.find({groupPrefix, customPrefix, key});
  return it == _values.end() ? defaultValue : it->second;
}

bool AndroidPersistentStore::setAttrForKey(const std::string& groupPrefix, const std::string& customPrefix,
                                           const std::string& key, const std::string& value) {
  // The parts are compared one by one, so ("a", "b", "c") and ("ab", "", "c") are different
  // entries.
  Key k{groupPrefix, customPrefix, key};
  auto old = _values.find(k);
  std::optional<std::string> previous = old == _values.end() ? std::nullopt : std::optional(old->second);
  _values[k] = value;
  try {
    Save();
  } catch (...) {
    // Memory keeps what the file holds.
    if (previous)
      _values[k] = *previous;
    else
      _values.erase(k);
    throw;
  }
  return true;
}

bool AndroidPersistentStore::removeAttrForKey(const std::string& groupPrefix, const std::string& customPrefix,
                                              const std::string& key) {
  auto it = _values.find({groupPrefix, customPrefix, key});
  if (it == _values.end()) return false;
  // The node is taken out whole, so putting it back needs no allocation that could fail in turn.
  auto node = _values.extract(it);
  try {
    Save();
  } catch (...) {
    _values.insert(std::move(node));
    throw;
  }
  return true;
}

bool AndroidPersistentStore::contains(const std::string& groupPrefix, const std::string& customPrefix,
                                      const std::string& key) const {
  return _values.count({groupPrefix, customPrefix, key}) > 0;
}

}  // namespace Lanternfold::Storage
