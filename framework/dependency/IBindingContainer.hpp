/*
 * Gives installers typed calls built on the untyped AddBinding, AddDecorator and AddListener. A
 * typed call creates a shared object, makes a BindingKey from the type and the optional tag,
 * registers the object under that key and returns a reference to it. The caller then completes the
 * object through that reference, for example with ToSingle or Then, so registration comes before
 * configuration. The template bodies stand at the end, after the headers of the classes they
 * create.
 */
#pragma once
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "framework/dependency/BindingKey.hpp"
#include "framework/dependency/IBaseContainer.hpp"
#include "framework/dependency/IBinding.hpp"
#include "framework/dependency/IDecorator.hpp"
#include "framework/dependency/IInstallationContainer.hpp"
#include "framework/dependency/IListener.hpp"

namespace Lanternfold::Dependency {

// Declared only by name, since a reference return type needs no complete class. The full
// definitions are included once IBindingContainer itself is complete.
template <class T>
class Binding;
template <class T>
class Decorator;
template <class T>
class SingleListener;
template <class TFrom, class TTo>
class DoubleListener;

// What installers see of the container.
class IBindingContainer : public IInstallationContainer, public virtual IBaseContainer {
 public:
  // One above the 0 used by BindDefault, so an ordinary Bind and a default for the same key differ
  // in priority.
  static constexpr int NormalBindingPriority = 1;

  // The default priority here is 0, the level of BindDefault and not that of Bind, so a direct
  // caller who wants a normal binding must pass NormalBindingPriority.
  virtual void AddBinding(std::shared_ptr<IBinding> binding, const BindingKey& key, int priority = 0) = 0;
  // `fromKey`'s binding forwards to `toKey`: listeners of fromKey hear of toKey's instances.
  virtual void AddLookup(const BindingKey& fromKey, const BindingKey& toKey) = 0;
  virtual void AddListener(std::shared_ptr<IListener> listener, std::initializer_list<BindingKey> keys) = 0;
  virtual void AddDecorator(std::shared_ptr<IDecorator> decorator, const BindingKey& key,
                            int priority = 0) = 0;
  virtual void AddDecoratorLookup(const IDecorator& decorator, const BindingKey& fromKey,
                                  const BindingKey& toKey) = 0;

  // The typed vocabulary of installers (defined in the headers of the classes they return):
  //   container.Bind<IFoo>().ToSingle<Foo>();
  //   container.Bind<IFoo>("unsafe").ToLookup<Foo>();
  //   container.BindDefault<int>("retries").ToInstance(3);
  //   container.Decorate<IFoo>().WithMethod([](auto& c, std::shared_ptr<IFoo> inner) { ... });
  //   container.Listen<IFoo>().Then([](auto& c, std::shared_ptr<IFoo> foo) { ... });
  template <class T>
  Binding<T>& Bind(std::optional<std::string> tag = std::nullopt, int prio = NormalBindingPriority);
  template <class T>
  Binding<T>& BindDefault(std::optional<std::string> tag = std::nullopt);
  template <class T>
  Decorator<T>& Decorate(int prio);
  template <class T>
  Decorator<T>& Decorate(std::optional<std::string> tag = std::nullopt, int prio = NormalBindingPriority);
  template <class T>
  SingleListener<T>& Listen(std::optional<std::string> tag = std::nullopt);
  template <class TFrom, class TTo>
  DoubleListener<TFrom, TTo>& Listen(std::optional<std::string> fromTag = std::nullopt,
                                     std::optional<std::string> toTag = std::nullopt);
};

}  // namespace Lanternfold::Dependency

// The classes the typed vocabulary returns, and its definitions.
#include "framework/dependency/Binding.hpp"
#include "framework/dependency/Decorator.hpp"
#include "framework/dependency/DoubleListener.hpp"
#include "framework/dependency/SingleListener.hpp"

namespace Lanternfold::Dependency {

template <class T>
Binding<T>& IBindingContainer::Bind(std::optional<std::string> tag, int prio) {
  // The tag is copied here and moved only in the next line, because both the binding and its key
  // need it.
  auto binding = std::make_shared<Binding<T>>(*this, tag);
  AddBinding(binding, BindingKey::Create<T>(std::move(tag)), prio);
  // The local shared pointer ends here, so the reference is valid only as long as the container
  // holds on to what AddBinding received.
  return *binding;
}

template <class T>
Binding<T>& IBindingContainer::BindDefault(std::optional<std::string> tag) {
  return Bind<T>(std::move(tag), 0);
}

// An int does not convert to an optional string, so this overload is what lets Decorate<IFoo>(5)
// give a priority without a tag.
template <class T>
Decorator<T>& IBindingContainer::Decorate(int prio) {
  return Decorate<T>(std::nullopt, prio);
}

template <class T>
Decorator<T>& IBindingContainer::Decorate(std::optional<std::string> tag, int prio) {
  auto decorator = std::make_shared<Decorator<T>>(*this, tag);
  AddDecorator(decorator, BindingKey::Create<T>(std::move(tag)), prio);
  return *decorator;
}

template <class T>
SingleListener<T>& IBindingContainer::Listen(std::optional<std::string> tag) {
  BindingKey key = BindingKey::Create<T>(std::move(tag));
  auto listener = std::make_shared<SingleListener<T>>(key);
  // The key is built once and used both inside the listener and for registration, so the two
  // cannot differ.
  AddListener(listener, {key});
  return *listener;
}

template <class TFrom, class TTo>
DoubleListener<TFrom, TTo>& IBindingContainer::Listen(std::optional<std::string> fromTag,
                                                      std::optional<std::string> toTag) {
  BindingKey fromKey = BindingKey::Create<TFrom>(std::move(fromTag));
  BindingKey toKey = BindingKey::Create<TTo>(std::move(toTag));
  auto listener = std::make_shared<DoubleListener<TFrom, TTo>>(fromKey, toKey);
  // One listener object is registered under both keys, so it can hear of instances of either type.
  AddListener(listener, {fromKey, toKey});
  return *listener;
}

}  // namespace Lanternfold::Dependency
