/*
 * Stores attribute values as text in an AndroidPersistentStore. Save serializes before writing and
 * Load parses what it reads. Both of them, like Remove and Has, reach the store through Store(),
 * which throws once Dispose has released it. The exception subscribers are separate state with a
 * lock of their own, and that lock does not cover the store.
 */
#include "framework/storage/PersistentAttrStorage.hpp"

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/io/PathsManager.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Attributes {

// The delegated constructor reads AppPersistentDataPath while it builds the store, so PathsManager
// has to know the folder by then.
PersistentAttrStorage::PersistentAttrStorage(const std::string& deviceUid, std::string customPrefix)
    : PersistentAttrStorage(std::make_shared<JsonAttrParser>(), std::make_shared<JsonAttrSerializer>(),
                            deviceUid, "", std::move(customPrefix)) {}

// The store keeps its file in the app's persistent folder, as the Java class keeps its own data.
PersistentAttrStorage::PersistentAttrStorage(std::shared_ptr<IAttrParser> parser,
                                             std::shared_ptr<IAttrSerializer> serializer,
                                             const std::string& deviceUid, std::string groupPrefix,
                                             std::string customPrefix)
    : _groupPrefix(std::move(groupPrefix)),
      _customPrefix(std::move(customPrefix)),
      _serializer(std::move(serializer)),
      _parser(std::move(parser)),
      _persistentAttrStorage(std::make_unique<Storage::AndroidPersistentStore>(
          IO::PathsManager::AppPersistentDataPath(), deviceUid)) {}

PersistentAttrStorage::~PersistentAttrStorage() = default;

void PersistentAttrStorage::AddExceptionThrown(Engyn::Action<const std::exception&> handler) {
  // An empty handler is never stored, so OnExceptionThrown can call each entry without testing it.
  if (!handler) return;
  std::lock_guard lock(_exceptionLock);
  _exceptionThrown.push_back(std::move(handler));
}

void PersistentAttrStorage::RemoveExceptionThrown(const Engyn::Action<const std::exception&>& handler) {
  std::lock_guard lock(_exceptionLock);
  // Searches from the newest entry and erases one match: with A, B, A subscribed, removing A
  // leaves A, B. An unknown handler changes nothing.
  for (size_t i = _exceptionThrown.size(); i-- > 0;) {
    if (_exceptionThrown[i] == handler) {
      _exceptionThrown.erase(_exceptionThrown.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void PersistentAttrStorage::OnExceptionThrown(const std::exception& ex) {
  // Handlers run from a copy after the lock is released, so one may subscribe or unsubscribe
  // inside its call without deadlock; the change counts from the next raise.
  std::vector<Engyn::Action<const std::exception&>> handlers;
  {
    std::lock_guard lock(_exceptionLock);
    handlers = _exceptionThrown;
  }
  for (const auto& h : handlers) h(ex);
}

Storage::AndroidPersistentStore& PersistentAttrStorage::Store() {
  if (!_persistentAttrStorage) throw Engyn::ObjectDisposedError("The persistent store was released.");
  return *_persistentAttrStorage;
}

AttrPtr<Attr> PersistentAttrStorage::Load(const std::string& key) {
  return _parser->ParseString(Store().getAttrForKey(_groupPrefix, _customPrefix, key, ""));
}

void PersistentAttrStorage::Save(const std::string& key, const AttrPtr<Attr>& attr) {
  Store().setAttrForKey(_groupPrefix, _customPrefix, key, _serializer->SerializeString(attr));
}

void PersistentAttrStorage::Remove(const std::string& key) {
  Store().removeAttrForKey(_groupPrefix, _customPrefix, key);
}

bool PersistentAttrStorage::Has(const std::string& key) {
  return Store().contains(_groupPrefix, _customPrefix, key);
}

void PersistentAttrStorage::Dispose() {
  // Empties the pointer that Store() tests; a second Dispose finds it null and does nothing.
  _persistentAttrStorage.reset();
}

}  // namespace Lanternfold::Attributes
