#pragma once
#include <functional>
#include <utility>

#include "framework/dependency/BaseListener.hpp"
#include "framework/dependency/IListener.hpp"
#include "framework/dependency/Instances.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Dependency {

// Told of every instance completed for (T, tag), including those of keys that look it up.
template <class T>
class SingleListener final : public Engyn::Object, public BaseListener, public IListener {
 public:
  using Callback = std::function<void(IResolutionContainer&, Handle<T>)>;

  explicit SingleListener(const BindingKey&) {}

  // Replaces the callback.
  SingleListener& Then(Callback callback) {
    _callback = std::move(callback);
    return *this;
  }

  void OnResolved(IResolutionContainer& container, const BindingKey&, const ObjectPtr& instance) override {
    if (_callback) _callback(container, FromObject<T>(instance));
    Trigger(container);
  }

 private:
  Callback _callback;
};

}  // namespace Lanternfold::Dependency
