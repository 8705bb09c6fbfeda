#pragma once
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/attributes/IAttrParser.hpp"
#include "framework/attributes/IAttrSerializer.hpp"
#include "framework/storage/AndroidPersistentStore.hpp"
#include "framework/storage/IAttrStorage.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Attributes {

// JSON texts in the maker's Android persistent store, under a group prefix, a custom prefix and
// the key. An absent key loads as an empty value (the store's default text is "").
class PersistentAttrStorage final : public Engyn::Object, public IAttrStorage, public Engyn::IDisposable {
 public:
  PersistentAttrStorage(const std::string& deviceUid, std::string customPrefix);
  PersistentAttrStorage(std::shared_ptr<IAttrParser> parser, std::shared_ptr<IAttrSerializer> serializer,
                        const std::string& deviceUid, std::string groupPrefix, std::string customPrefix);
  ~PersistentAttrStorage() override;

  // No operation of this class raises it. Subscribing and unsubscribing are atomic.
  void AddExceptionThrown(Engyn::Action<const std::exception&> handler);
  void RemoveExceptionThrown(const Engyn::Action<const std::exception&>& handler);

  AttrPtr<Attr> Load(const std::string& key) override;
  void Save(const std::string& key, const AttrPtr<Attr>& attr) override;
  void Remove(const std::string& key) override;
  bool Has(const std::string& key) override;
  // Releases the store object; later calls fail with ObjectDisposedError.
  void Dispose() override;

  // Raises ExceptionThrown for its subscribers.
  void OnExceptionThrown(const std::exception& ex);

 private:
  Storage::AndroidPersistentStore& Store();

  std::mutex _exceptionLock;
  std::vector<Engyn::Action<const std::exception&>> _exceptionThrown;
  std::string _groupPrefix;
  std::string _customPrefix;
  std::shared_ptr<IAttrSerializer> _serializer;
  std::shared_ptr<IAttrParser> _parser;
  std::unique_ptr<Storage::AndroidPersistentStore> _persistentAttrStorage;
};

}  // namespace Lanternfold::Attributes
