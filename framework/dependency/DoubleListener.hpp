#pragma once
#include <utility>
#include <vector>

#include "framework/dependency/BaseListener.hpp"
#include "framework/dependency/IListener.hpp"
#include "framework/dependency/Instances.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Dependency {

// Calls back once for every pair of a TFrom and a TTo instance, as soon as both halves exist.
template <class TFrom, class TTo>
class DoubleListener final : public Engyn::Object, public BaseListener, public IListener {
 public:
  using CallbackEvent = Engyn::Event<IResolutionContainer&, const Handle<TFrom>&, const Handle<TTo>&>;

  DoubleListener(BindingKey fromKey, BindingKey toKey)
      : _fromKey(std::move(fromKey)), _toKey(std::move(toKey)) {}

  // Replaces every callback with this one.
  DoubleListener& Then(typename CallbackEvent::Handler callback) {
    _callback.Clear();
    _callback += std::move(callback);
    return *this;
  }
  // Further callbacks may be added and removed.
  CallbackEvent& Callback() { return _callback; }

  void OnResolved(IResolutionContainer& container, const BindingKey& key,
                  const ObjectPtr& instance) override {
    // Copies, not references: a callback may resolve more and grow the lists.
    if (key == _fromKey) {
      Handle<TFrom> from = FromObject<TFrom>(instance);
      _fromInstances.push_back(from);
      for (size_t i = 0; i < _toInstances.size(); ++i) {
        Handle<TTo> to = _toInstances[i];
        _callback(container, from, to);
      }
    }
    if (key == _toKey) {
      Handle<TTo> to = FromObject<TTo>(instance);
      _toInstances.push_back(to);
      for (size_t i = 0; i < _fromInstances.size(); ++i) {
        Handle<TFrom> from = _fromInstances[i];
        _callback(container, from, to);
      }
    }
    if (!_fromInstances.empty() && !_toInstances.empty()) Trigger(container);
  }

 private:
  CallbackEvent _callback;
  BindingKey _fromKey;
  BindingKey _toKey;
  std::vector<Handle<TFrom>> _fromInstances;
  std::vector<Handle<TTo>> _toInstances;
};

}  // namespace Lanternfold::Dependency
