#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/dependency/IBaseContainer.hpp"
#include "framework/dependency/Instances.hpp"

namespace Lanternfold::Dependency {

// What factories, setups, listeners and initialisers see of the container.
class IResolutionContainer : public virtual IBaseContainer {
 public:
  // Called with each instance as it is resolved; return false to stop (the rest stays unresolved).
  using InstanceVisitor = std::function<bool(const ObjectPtr&)>;

  // The instances of the key's top-priority bindings, then its decorator wrappers, resolved lazily
  // one at a time.
  virtual void ResolveListCoroutine(const BindingKey& key, const InstanceVisitor& visitor) = 0;
  // The instance of the key's first binding, or none; nothing bound is not an error.
  virtual ObjectPtr Resolve(const BindingKey& key) = 0;
  // The same instance seen through `as` (none stays none; a failed cast is an InvalidCastError).
  virtual std::shared_ptr<void> ResolveAs(const BindingKey& key, const InstanceCast& as) = 0;

  // None stays none for services; for a plain value type nothing bound is an error; an instance of
  // another type is an InvalidCastError.
  template <class T>
  Handle<T> Resolve(std::optional<std::string> tag = std::nullopt) {
    return FromCast<T>(ResolveAs(BindingKey::Create<T>(std::move(tag)), CastFor<T>()));
  }
  template <class T>
  void ResolveList(std::vector<Handle<T>>& list, std::optional<std::string> tag = std::nullopt) {
    ResolveListInto<T>(list, BindingKey::Create<T>(std::move(tag)));
  }
  template <class T>
  std::vector<Handle<T>> ResolveList(std::optional<std::string> tag = std::nullopt) {
    std::vector<Handle<T>> list;
    ResolveListInto<T>(list, BindingKey::Create<T>(std::move(tag)));
    return list;
  }

 private:
  template <class T>
  void ResolveListInto(std::vector<Handle<T>>& list, const BindingKey& key) {
    ResolveListCoroutine(key, [&list](const ObjectPtr& obj) {
      list.push_back(FromObject<T>(obj));
      return true;
    });
  }
};

}  // namespace Lanternfold::Dependency
