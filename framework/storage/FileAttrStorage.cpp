#include "framework/storage/FileAttrStorage.hpp"

#include <algorithm>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/io/PathsManager.hpp"
#include "platform/engyn/app/AtomicFile.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Attributes {

using IO::FileUtils;

namespace {
// Shown in errors: control characters would garble a log line.
std::string Printable(const std::string& key) {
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

// A temporary file left by a save that did not finish: ".<name>.tmp" and six characters.
bool IsStaleTemporary(const std::string& name) {
  size_t tmp = name.rfind(".tmp");
  return name.size() > 1 && name[0] == '.' && tmp != std::string::npos && tmp > 1 &&
         name.size() - tmp == 4 + 6 &&
         Engyn::AtomicFile::TemporaryPrefix(name.substr(1, tmp - 1)) == name.substr(0, tmp + 4);
}
}  // namespace

FileAttrStorage::FileAttrStorage() : FileAttrStorage(IO::PathsManager::AppPersistentDataPath()) {}

FileAttrStorage::FileAttrStorage(std::string root)
    : FileAttrStorage(std::make_shared<JsonAttrParser>(), std::make_shared<JsonAttrSerializer>(),
                      std::move(root)) {}

FileAttrStorage::FileAttrStorage(std::shared_ptr<IAttrParser> parser,
                                 std::shared_ptr<IAttrSerializer> serializer, std::string root)
    : _serializer(std::move(serializer)), _parser(std::move(parser)), _root(std::move(root)) {}

std::map<std::string, uint32_t>& FileAttrStorage::SyncStatus() {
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
    for (size_t start = 0; start <= key.size();) {
      size_t end = key.find('/', start);
      if (end == std::string::npos) end = key.size();
      if (key.compare(start, end - start, "..") == 0) reason = "it holds a \"..\" segment";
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
  auto it = SyncStatus().find(_root);
  return it == SyncStatus().end() ? 0 : it->second;
}

void FileAttrStorage::Invalidate() {
  SyncStatus()[_root] = CurrentSyncId() + 1;
}
void FileAttrStorage::Sync() {
  _syncId = CurrentSyncId();
}
bool FileAttrStorage::IsSynced() const {
  return _storedKeys && _syncId == CurrentSyncId();
}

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
      std::string name = file.substr(file.find_last_of('/') + 1);
      if (!IsStaleTemporary(name)) names.push_back(std::move(name));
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
