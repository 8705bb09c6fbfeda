#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/dependency/BindingKey.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IDecorator.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/dependency/Instances.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Dependency {

// Wraps every instance bound for (T, tag); the wrapper is also found under its own key
// (TImpl, tag) when that key has no binding.
template <class T>
class Decorator final : public Engyn::Object, public IDecorator {
 public:
  using Setup = std::function<void(IResolutionContainer&, const ObjectPtr&)>;

  Decorator(IBindingContainer& container, std::optional<std::string> tag)
      : _fromKey(BindingKey::Create<T>(std::move(tag))), _container(container) {}

  // method(container, inner) makes the wrapper, a std::shared_ptr<TImpl> (TImpl defaults to what
  // the method returns). The decorator must have been added (Decorate<T>) first.
  template <class TImpl = void, class F>
  Decorator& WithMethod(F&& method, std::optional<std::string> tag = std::nullopt) {
    using R = std::invoke_result_t<F&, IResolutionContainer&, Handle<T>>;
    using Impl = std::conditional_t<std::is_void_v<TImpl>, typename detail::ProducedType<R>::Type, TImpl>;
    static_assert(detail::Produces<Impl, T>, "WithMethod: the wrapper must be a T");
    _toKey = BindingKey::Create<Impl>(std::move(tag));
    _method = [method = std::forward<F>(method)](IResolutionContainer& c, const ObjectPtr& inner) mutable {
      return ToObject<Impl>(method(c, FromObject<T>(inner)));
    };
    _inject = &detail::InjectAs<Impl>;
    if (_graphBuilder) _graphBuilder->Bind(*_fromKey.Type, *_toKey.Type, TagValue(_fromKey.Tag));
    _container.AddDecoratorLookup(*this, _fromKey, _toKey);
    return *this;
  }
  template <class TImpl = void, class F, class S>
  requires(!std::is_convertible_v<S, std::optional<std::string>>) Decorator& WithMethod(
      F&& method, S&& setup, std::optional<std::string> tag = std::nullopt) {
    using R = std::invoke_result_t<F&, IResolutionContainer&, Handle<T>>;
    using Impl = std::conditional_t<std::is_void_v<TImpl>, typename detail::ProducedType<R>::Type, TImpl>;
    WithMethod<Impl>(std::forward<F>(method), std::move(tag));
    _setup = [setup = std::forward<S>(setup)](IResolutionContainer& c, const ObjectPtr& wrapper) mutable {
      setup(c, FromObject<Impl>(wrapper));
    };
    return *this;
  }

  std::string ToString() const override {
    return "[Decorator " + _fromKey.ToString() + " -> " + _toKey.ToString() + "]";
  }

  ObjectPtr Decorate(IResolutionContainer& container, const ObjectPtr& instance) override {
    if (!_method) throw Engyn::InvalidOperationError(ToString() + " was never completed");
    if (_graphBuilder) _graphBuilder->StartCreation(*_toKey.Type, TagValue(_toKey.Tag));
    ObjectPtr wrapper = _method(container, instance);
    if (_graphBuilder) {
      _graphBuilder->Resolve(*_toKey.Type, TagValue(_toKey.Tag));
      _graphBuilder->Finalize(*_toKey.Type, wrapper.get());
    }
    return wrapper;
  }

  void OnDecorated(IResolutionContainer& container, const ObjectPtr& wrapper) override {
    if (!wrapper) return;
    if (_setup) {
      if (_graphBuilder) _graphBuilder->StartSetup(*_toKey.Type, TagValue(_toKey.Tag));
      _setup(container, wrapper);
    }
    if (_inject) _inject(container, *wrapper);
  }

  const std::shared_ptr<IDependencyGraphBuilder>& GraphBuilder() const override { return _graphBuilder; }
  void SetGraphBuilder(std::shared_ptr<IDependencyGraphBuilder> builder) override {
    _graphBuilder = std::move(builder);
  }

 private:
  BindingKey _fromKey;
  IBindingContainer& _container;
  BindingKey _toKey;
  std::function<ObjectPtr(IResolutionContainer&, const ObjectPtr&)> _method;
  Setup _setup;
  detail::Injector _inject = nullptr;
  std::shared_ptr<IDependencyGraphBuilder> _graphBuilder;
};

}  // namespace Lanternfold::Dependency
