/*
 * Emulates a keychain with one map from item names to texts, saved as a JSON object. Nothing is
 * cached when there is a file: a get reads it whole, and a set or clear goes through Update, which
 * reads it, applies the change and writes it back if something differed. Without a persistent
 * folder the same steps work on a map that lasts as long as the process.
 */
#include "framework/storage/KeychainBridge.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <map>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/base/Log.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/AtomicFile.hpp"

namespace Lanternfold::Storage {

namespace {

using Attributes::AttrDic;
using Attributes::AttrPtr;
using Entries = std::map<std::string, std::string>;

constexpr const char* Tag = "Keychain";

// One key per item in the file: group, service and id on lines of their own.
std::string KeyOf(const KeychainBridge::ItemStruct& item) {
  // Group "local.app", service "local.app" and id "token" give "local.app\nlocal.app\ntoken".
  // Changing this order or separator would orphan the entries already in the file.
  return item.AccessGroup + '\n' + item.Service + '\n' + item.Id;
}

Entries& MemoryEntries() {
  static Entries entries;
  return entries;
}

// A file that cannot be read as entries counts as empty: its items are gone, never exposed.
Entries ReadEntries(const std::filesystem::path& file) {
  Entries entries;
  std::ifstream in(file, std::ios::binary);
  // Normal before the first set, so it is not logged.
  if (!in) return entries;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    AttrPtr<Attributes::Attr> root = Attributes::JsonAttrParser().ParseString(text);
    // Thrown to the catch below, so that a text of the wrong shape is treated like one that does
    // not parse.
    if (!root || !root->IsDic()) throw std::runtime_error("not an object");
    for (const auto& [key, value] : *root->AsDic())
      if (value && value->IsValue()) entries.emplace(std::string(key), value->AsValue()->ToString());
  } catch (const std::exception&) {
    Base::Log::e(Tag, "the keychain file could not be read; its items are dropped");
    entries.clear();
  }
  return entries;
}

int WriteEntries(const std::filesystem::path& file, const Entries& entries) {
  auto dic = Attributes::MakeAttr<AttrDic>();
  for (const auto& [key, value] : entries) dic->SetValue(key, value);
  try {
    if (std::error_code ec = Engyn::AtomicFile::CreateFolders(file.parent_path())) return ec.value();
    // A folder made earlier by someone else is narrowed too.
    if (::chmod(file.parent_path().c_str(), 0700) != 0) return errno;
    // Written after the folder has been narrowed, so the secrets never land in a folder still open
    // to others.
    Engyn::AtomicFile::Write(file, Attributes::JsonAttrSerializer().SerializeString(dic));
  } catch (const Engyn::FileWriteError& e) {
    // An error without a number becomes EIO, because returning 0 would report success.
    return e.ErrorNumber() != 0 ? e.ErrorNumber() : EIO;
  }
  return 0;
}

// The change edits the entries it is given and returns whether they differ; false skips the write
// and still counts as success.
template <class Change>
int Update(Change change) {
  const std::filesystem::path file = KeychainBridge::FilePath();
  if (file.empty()) {
    change(MemoryEntries());
    return 0;
  }
  Entries entries = ReadEntries(file);
  if (!change(entries)) return 0;
  return WriteEntries(file, entries);
}

}  // namespace

std::filesystem::path KeychainBridge::FilePath() {
  // The path is worked out on each call, so the choice between file and memory follows the app's
  // current paths.
  const std::string& root = Engyn::App::Current().Paths().persistentDataPath;
  if (root.empty()) return {};
  return std::filesystem::path(root) / FolderName / FileName;
}

int KeychainBridge::LFEngynKeychainSet(const ItemStruct& item, const std::string& value) {
  return Update([&](Entries& entries) {
    // A missing item gets an empty slot here, so setting the empty text on it changes nothing and
    // writes nothing.
    std::string& slot = entries[KeyOf(item)];
    if (slot == value) return false;
    slot = value;
    return true;
  });
}

std::string KeychainBridge::LFEngynKeychainGet(const ItemStruct& item) {
  const std::filesystem::path file = FilePath();
  // Either branch yields a copy, even of the map in memory, so the lookup works on a snapshot.
  const Entries entries = file.empty() ? MemoryEntries() : ReadEntries(file);
  auto it = entries.find(KeyOf(item));
  return it == entries.end() ? std::string() : it->second;
}

int KeychainBridge::LFEngynKeychainClear(const ItemStruct& item) {
  return Update([&](Entries& entries) { return entries.erase(KeyOf(item)) > 0; });
}

std::string KeychainBridge::LFEngynKeychainGetDefaultAccessGroup() {
  return std::string(DesktopSeedId) + "." + Engyn::App::Current().Identifier();
}

}  // namespace Lanternfold::Storage
