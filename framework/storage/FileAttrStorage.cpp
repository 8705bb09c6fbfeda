/*
 * Maps keys to files under a root folder and attribute trees to the text in them, through a parser
 * and a serializer that can be swapped. Load, Save, Remove and Has get their path from GetPath,
 * which refuses bad keys before the disk is touched. A save or removal raises a counter kept per
 * root for the whole process; StoredKeys compares it with the number it last saw to decide whether
 * its cached list still holds.
 */
#include "framework/storage/FileAttrStorage.hpp"

#include <algorithm>
#include <string_view>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/io/PathsManager.hpp"
#include "platform/engyn/app/AtomicFile.hpp"
#include "platform/engyn/app/DataFolderLock.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Attributes {

using IO::FileUtils;

namespace {
// Shown in errors: control characters would garble a log line.
std::string Printable(const std::string& key) {
  // The cast to unsigned matters where char is signed: bytes of 0x80 and up, as in UTF-8 letters,
  // would otherwise be negative and turn into "?".
  std::string out;
  for (char c : key) {
    if (c == '\0')
      out += "\\0";
    else if (static_cast<unsigned char>(c) < 0x20)
      out += '?';
    else
      out += c;
  }
  return out;
}

// Files of the folder that are no stored keys: temporaries of saves that did not finish, and
// the data folder's lock.
bool IsOwnFile(const std::string& name) {
  return Engyn::AtomicFile::IsTemporaryName(name) || name == Engyn::DataFolderLock::FileName;
}
}  // namespace

FileAttrStorage::FileAttrStorage() : FileAttrStorage(IO::PathsManager::AppPersistentDataPath()) {}

FileAttrStorage::FileAttrStorage(std::string root)
    : FileAttrStorage(std::make_shared<JsonAttrParser>(), std::make_shared<JsonAttrSerializer>(),
                      std::move(root)) {}

FileAttrStorage::FileAttrStorage(std::shared_ptr<IAttrParser> parser,
                                 std::shared_ptr<IAttrSerializer> serializer, std::string root)
    : _serializer(std::move(serializer)), _parser(std::move(parser)), _root(std::move(root)) {
  // Saves a killed process left half done hold nothing the keys' files lack.
  Engyn::AtomicFile::RemoveStaleTemporaries(_root);
}

std::map<std::string, uint32_t>& FileAttrStorage::SyncStatus() {
  // The root's text is the map key, so instances share a counter when they spell the root the same
  // way.
  static std::map<std::string, uint32_t> status;
  return status;
}

void FileAttrStorage::CheckKey(const std::string& key) {
  const char* reason = nullptr;
  if (key.empty())
    reason = "it is empty";
  else if (key.front() == '/')
    reason = "it is an absolute path";
  else if (key.find('\\') != std::string::npos)
    reason = "it holds a backslash";
  else if (key.find('\0') != std::string::npos)
    reason = "it holds a NUL character";
  else {
    // "a//b", "./a" and "a/" would name another key's file or a folder.
    for (size_t start = 0; start <= key.size() && !reason;) {
      // The loop runs while start <= size so that a trailing slash is seen: in "a/" the first
      // segment ends at 1, start becomes 2, and the segment there is empty.
      size_t end = key.find('/', start);
      if (end == std::string::npos) end = key.size();
      std::string_view segment = std::string_view(key).substr(start, end - start);
      // Whole segments are compared, so a name such as "a..b" passes.
      if (segment == "..")
        reason = "it holds a \"..\" segment";
      else if (segment == ".")
        reason = "it holds a \".\" segment";
      else if (segment.empty())
        reason = "it holds an empty segment";
      // After the last segment this is size + 1, which ends the loop.
      start = end + 1;
    }
  }
  if (reason) throw Engyn::ArgumentError("Invalid storage key \"" + Printable(key) + "\": " + reason + ".");
}

std::string FileAttrStorage::GetPath(const std::string& key) const {
  CheckKey(key);
  return _root + "/" + key;
}

AttrPtr<Attr> FileAttrStorage::Load(const std::string& key) {
  std::string path = GetPath(key);
  if (!FileUtils::ExistsFile(path)) return nullptr;
  std::vector<uint8_t> bytes = FileUtils::ReadAllBytes(path);
  return _parser->Parse(bytes);
}

void FileAttrStorage::Save(const std::string& key, const AttrPtr<Attr>& attr) {
  std::string path = GetPath(key);
  // The tree is serialized before the write begins, so a serializer that throws leaves the old
  // file and the counter as they were.
  FileUtils::WriteAllBytes(path, _serializer->Serialize(attr));  // makes the missing folders
  Invalidate();
}

void FileAttrStorage::Remove(const std::string& key) {
  FileUtils::DeleteFile(GetPath(key));
  Invalidate();
}

bool FileAttrStorage::Has(const std::string& key) {
  return FileUtils::ExistsFile(GetPath(key));
}

uint32_t FileAttrStorage::CurrentSyncId() const {
  // Looked up with find so that asking adds no entry; a root without changes counts as 0.
  auto it = SyncStatus().find(_root);
  return it == SyncStatus().end() ? 0 : it->second;
}

void FileAttrStorage::Invalidate() {
  // The instance's own _syncId stays behind, so the one that saved lists again too. Numbers are
  // compared for equality alone, so wrapping past the largest value to 0 still reads as a change.
  SyncStatus()[_root] = CurrentSyncId() + 1;
}
void FileAttrStorage::Sync() {
  // Lists nothing itself: a list already cached counts as current from here on, so StoredKeys
  // calls this just before it lists anew.
  _syncId = CurrentSyncId();
}
bool FileAttrStorage::IsSynced() const {
  // A fresh instance has 0 on both sides, so the test for a list is what forces the first listing.
  return _storedKeys && _syncId == CurrentSyncId();
}

// The reference is to the cache, which a later call may change; copy the list to keep it.
const std::vector<std::string>& FileAttrStorage::StoredKeys() {
  if (!FileUtils::ExistsDirectory(_root)) {
    _storedKeys.emplace();
    return *_storedKeys;
  }
  if (IsSynced()) return *_storedKeys;
  Sync();
  std::vector<std::string> names;
  if (auto files = FileUtils::GetFilesInDirectory(_root)) {
    for (const std::string& file : *files) {
      // Without a slash, find_last_of gives npos, and npos + 1 is 0: the whole text is the name.
      std::string name = file.substr(file.find_last_of('/') + 1);
      if (!IsOwnFile(name)) names.push_back(std::move(name));
    }
  }
  // The cached array is reused when the count is unchanged.
  if (_storedKeys && _storedKeys->size() == names.size())
    std::copy(names.begin(), names.end(), _storedKeys->begin());
  else
    _storedKeys = std::move(names);
  return *_storedKeys;
}

}  // namespace Lanternfold::Attributes
