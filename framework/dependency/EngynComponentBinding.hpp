#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/dependency/BindingKey.hpp"
#include "framework/dependency/IBinding.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IGraphBuilderAware.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::Dependency {

// A component T added to the scene object bound in the container (an untagged
// Engyn::Ref<Engyn::SceneObject>: the services root's own object) on first resolve, and added
// again should it be found destroyed. None while no scene object is bound.
template <class T>
class EngynComponentBinding final : public Engyn::Object, public IBinding, public IGraphBuilderAware {
 public:
  using Setup = std::function<void(IResolutionContainer&, const std::shared_ptr<T>&)>;

  explicit EngynComponentBinding(BindingKey key) : _key(std::move(key)) {}

  EngynComponentBinding& WithSetup(Setup setup) {
    _setup = std::move(setup);
    return *this;
  }

  std::string ToString() const override {
    return "[EngynComponentBinding " + Engyn::TypeOf<T>().FullName() + "]";
  }

  ObjectPtr Resolve(IResolutionContainer& container) override {
    if (!_instance) {
      ObjectPtr bound = container.Resolve(BindingKey::Create<Engyn::Ref<Engyn::SceneObject>>());
      auto* box = dynamic_cast<Engyn::Boxed<Engyn::Ref<Engyn::SceneObject>>*>(bound.get());
      if (box && box->Value) {
        if (_graphBuilder) _graphBuilder->StartCreation(*_key.Type, TagValue(_key.Tag));
        _instance = box->Value->template AddComponent<T>();
        if (_graphBuilder) {
          _graphBuilder->Resolve(*_key.Type, TagValue(_key.Tag));
          _graphBuilder->Finalize(*_key.Type, _instance.Get());
        }
      }
    }
    return _instance ? ObjectPtr(_instance.Owner()) : nullptr;
  }

  // The setup only; components get no member injection.
  void OnResolved(IResolutionContainer& container, const ObjectPtr& instance) override {
    _instance = Engyn::Ref<T>::FromObject(std::dynamic_pointer_cast<Engyn::EngineObject>(instance));
    if (_setup && _instance) {
      if (_graphBuilder) _graphBuilder->StartSetup(*_key.Type, TagValue(_key.Tag));
      _setup(container, std::shared_ptr<T>(_instance.Owner(), _instance.Get()));
    }
  }

  void Dispose() override {
    if (_instance) Engyn::Destroy(_instance);
    _instance = nullptr;
  }

  const std::shared_ptr<IDependencyGraphBuilder>& GraphBuilder() const override { return _graphBuilder; }
  // Reports the binding to the builder at once.
  void SetGraphBuilder(std::shared_ptr<IDependencyGraphBuilder> builder) override {
    _graphBuilder = std::move(builder);
    if (_graphBuilder) _graphBuilder->Bind(*_key.Type, *_key.Type, TagValue(_key.Tag));
  }

 private:
  Setup _setup;
  Engyn::Ref<T> _instance;
  BindingKey _key;
  std::shared_ptr<IDependencyGraphBuilder> _graphBuilder;
};

struct EngynDependencyContainerExtensions {
  template <class T>
  static EngynComponentBinding<T>& BindEngynComponent(IBindingContainer& container,
                                                      std::optional<std::string> tag = std::nullopt) {
    BindingKey key = BindingKey::Create<T>(std::move(tag));
    auto binding = std::make_shared<EngynComponentBinding<T>>(key);
    container.AddBinding(binding, key, IBindingContainer::NormalBindingPriority);
    return *binding;
  }

  // Installs a new installer of type T.
  template <class T>
  static void Install(IInstallationContainer& container) {
    container.Install(std::make_shared<T>());
  }
};

}  // namespace Lanternfold::Dependency
