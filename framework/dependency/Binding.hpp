#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/dependency/BindingKey.hpp"
#include "framework/dependency/IBinding.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IGraphBuilderAware.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/dependency/Instances.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Dependency {

namespace detail {
std::string BindingText(const BindingKey& from, const char* resolution, const BindingKey& to);
}  // namespace detail

// One binding of the key (T, tag), completed by one of the To... operations right after Bind.
template <class T>
class Binding final : public Engyn::Object, public IBinding, public IGraphBuilderAware {
 public:
  enum class ResolutionType { Single = 0, Instance = 1, Lookup = 2, Method = 3 };
  using Setup = std::function<void(IResolutionContainer&, const ObjectPtr&)>;

  Binding(IBindingContainer& container, std::optional<std::string> tag)
      : _fromKey(BindingKey::Create<T>(std::move(tag))), _container(container) {}

  // A new TImpl, made by its constructor without arguments.
  template <class TImpl = T>
  Binding& ToSingle() {
    static_assert(detail::Produces<TImpl, T>, "ToSingle<TImpl>: TImpl must be T or derive from it");
    static_assert(std::is_default_constructible_v<TImpl>);
    Complete<TImpl>(ResolutionType::Single, BindingKey::Create<TImpl>());
    if constexpr (ServiceType<T>) {
      _method = [](IResolutionContainer&) { return ToObject<TImpl>(std::make_shared<TImpl>()); };
    } else {
      _method = [](IResolutionContainer&) { return ToObject<TImpl>(TImpl{}); };
    }
    return *this;
  }
  // The same, with setup(container, instance) run on the new instance when it is completed.
  template <class TImpl = T, class S>
  Binding& ToSingle(S&& setup) {
    ToSingle<TImpl>();
    _setup = MakeSetup<TImpl>(std::forward<S>(setup));
    return *this;
  }

  // The given object, handed over at the first resolve.
  template <class TImpl>
  requires ServiceType<T> Binding& ToInstance(std::shared_ptr<TImpl> instance) {
    static_assert(detail::Produces<TImpl, T>, "ToInstance: the instance must be a T");
    Complete<TImpl>(ResolutionType::Instance, BindingKey::Create<TImpl>());
    _instance = ToObject<TImpl>(std::move(instance));
    return *this;
  }
  Binding& ToInstance(T value) requires(!ServiceType<T>) {
    Complete<T>(ResolutionType::Instance, BindingKey::Create<T>());
    _instance = ToObject<T>(std::move(value));
    return *this;
  }

  // Whatever resolves for (TImpl, tag); listeners of this key hear of TImpl's instances.
  template <class TImpl = T>
  Binding& ToLookup(std::optional<std::string> tag = std::nullopt) {
    _resolution = ResolutionType::Lookup;
    _toKey = BindingKey::Create<TImpl>(std::move(tag));
    _method = nullptr;
    _inject = nullptr;
    if (_graphBuilder) {
      _graphBuilder->Alias(*_fromKey.Type, TagValue(_fromKey.Tag), *_toKey.Type, TagValue(_toKey.Tag));
    }
    _container.AddLookup(_fromKey, _toKey);
    return *this;
  }

  // method(container) makes the instance: a std::shared_ptr<TImpl>, or a T for a value binding.
  // TImpl defaults to what the method returns.
  template <class TImpl = void, class F>
  Binding& ToMethod(F&& method) {
    using R = std::invoke_result_t<F&, IResolutionContainer&>;
    using Impl = std::conditional_t<std::is_void_v<TImpl>, typename detail::ProducedType<R>::Type, TImpl>;
    static_assert(detail::Produces<Impl, T>, "ToMethod: the method must make a T");
    Complete<Impl>(ResolutionType::Method, BindingKey::Create<Impl>());
    _method = [method = std::forward<F>(method)](IResolutionContainer& c) mutable {
      return ToObject<Impl>(method(c));
    };
    _setup = nullptr;
    return *this;
  }
  template <class TImpl = void, class F, class S>
  Binding& ToMethod(F&& method, S&& setup) {
    using R = std::invoke_result_t<F&, IResolutionContainer&>;
    using Impl = std::conditional_t<std::is_void_v<TImpl>, typename detail::ProducedType<R>::Type, TImpl>;
    ToMethod<Impl>(std::forward<F>(method));
    _setup = MakeSetup<Impl>(std::forward<S>(setup));
    return *this;
  }

  ResolutionType Resolution() const { return _resolution; }

  std::string ToString() const override {
    return detail::BindingText(_fromKey, ResolutionName(_resolution), _toKey);
  }

  ObjectPtr Resolve(IResolutionContainer& container) override {
    switch (_resolution) {
      case ResolutionType::Instance:
        if (_graphBuilder) _graphBuilder->Resolve(*_toKey.Type, TagValue(_toKey.Tag));
        return std::exchange(_instance, nullptr);
      case ResolutionType::Lookup: {
        if (_graphBuilder) _graphBuilder->StartCreation(*_fromKey.Type, TagValue(_fromKey.Tag));
        ObjectPtr obj = container.Resolve(_toKey);
        if (obj && !IsInstanceOf<T>(obj.get())) detail::ThrowCast(*obj, Engyn::TypeOf<T>());
        if (_graphBuilder) {
          _graphBuilder->Resolve(*_toKey.Type, TagValue(_toKey.Tag));
          _graphBuilder->Finalize(*_fromKey.Type, obj.get());
        }
        return obj;
      }
      case ResolutionType::Single:
      case ResolutionType::Method: {
        if (!_method) throw Engyn::InvalidOperationError(ToString() + " was never completed");
        if (_graphBuilder) {
          _graphBuilder->StartCreation(*_fromKey.Type, TagValue(_fromKey.Tag));
          _graphBuilder->StartCreation(*_toKey.Type, TagValue(_toKey.Tag));
        }
        ObjectPtr obj = _method(container);
        if (_graphBuilder) {
          _graphBuilder->Resolve(*_toKey.Type, TagValue(_toKey.Tag));
          _graphBuilder->Finalize(*_toKey.Type, obj.get());
        }
        return obj;
      }
    }
    return nullptr;
  }

  // Setup, then member injection (a lookup leaves both to its target's own binding).
  void OnResolved(IResolutionContainer& container, const ObjectPtr& instance) override {
    if (!instance) return;
    if (_setup) {
      if (_graphBuilder) _graphBuilder->StartSetup(*_toKey.Type, TagValue(_toKey.Tag));
      _setup(container, instance);
    }
    if (_resolution != ResolutionType::Lookup && _inject) _inject(container, *instance);
  }

  // Disposes an instance never handed over; handed-over ones belong to the container's disposables.
  void Dispose() override {
    if (auto* disposable = dynamic_cast<Engyn::IDisposable*>(_instance.get())) disposable->Dispose();
    _instance = nullptr;
  }

  const std::shared_ptr<IDependencyGraphBuilder>& GraphBuilder() const override { return _graphBuilder; }
  void SetGraphBuilder(std::shared_ptr<IDependencyGraphBuilder> builder) override {
    _graphBuilder = std::move(builder);
  }

 private:
  static const char* ResolutionName(ResolutionType r) {
    switch (r) {
      case ResolutionType::Single:
        return "Single";
      case ResolutionType::Instance:
        return "Instance";
      case ResolutionType::Lookup:
        return "Lookup";
      case ResolutionType::Method:
        return "Method";
    }
    return "";
  }

  template <class TImpl>
  void Complete(ResolutionType resolution, BindingKey toKey) {
    _resolution = resolution;
    _toKey = std::move(toKey);
    _inject = &detail::InjectAs<TImpl>;
    if (_graphBuilder) _graphBuilder->Bind(*_fromKey.Type, *_toKey.Type, TagValue(_fromKey.Tag));
  }

  template <class TImpl, class S>
  [[nodiscard]] static Setup MakeSetup(S&& setup) {
    return [setup = std::forward<S>(setup)](IResolutionContainer& c, const ObjectPtr& obj) mutable {
      setup(c, FromObject<TImpl>(obj));
    };
  }

  BindingKey _fromKey;
  IBindingContainer& _container;
  ObjectPtr _instance;
  ResolutionType _resolution = ResolutionType::Single;
  BindingKey _toKey;
  std::function<ObjectPtr(IResolutionContainer&)> _method;
  Setup _setup;
  detail::Injector _inject = nullptr;
  std::shared_ptr<IDependencyGraphBuilder> _graphBuilder;
};

}  // namespace Lanternfold::Dependency
