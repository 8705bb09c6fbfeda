/*
 * Puts a list of factories behind the same interface they implement, so one family can be a member
 * of another. SupportsModel and Create both go through GetSpecificFactory, which scans the list
 * again on each call and remembers no match.
 */
#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "framework/utils/IGenericFactory.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Utils {

// Hands each model to the first member factory that supports it, asked in the order added.
template <class M, class C>
class FamilyGenericFactory : public IGenericFactory<M, C> {
 public:
  using Factory = std::shared_ptr<IGenericFactory<M, C>>;

  FamilyGenericFactory() = default;
  explicit FamilyGenericFactory(const std::vector<Factory>& factories) {
    for (const Factory& f : factories) Add(f);
  }

  // Each factory once.
  void Add(Factory factory) {
    if (!factory) throw Engyn::ArgumentNullError("factory");
    // Compares pointers: a factory added again keeps its first place, while two instances of one
    // type both stay.
    if (std::find(_factories.begin(), _factories.end(), factory) == _factories.end())
      _factories.push_back(std::move(factory));
  }

  Factory GetSpecificFactory(const M& model) const {
    for (const Factory& f : _factories)
      if (f->SupportsModel(model)) return f;
    return nullptr;
  }

  bool SupportsModel(const M& model) override { return GetSpecificFactory(model) != nullptr; }

  C Create(const M& model) override {
    Factory f = GetSpecificFactory(model);
    // Create does its own lookup, so SupportsModel need not be called first; no match throws here
    // instead of giving an empty result.
    if (!f) throw Engyn::InvalidOperationError("Could not find any factory that supports this model");
    return f->Create(model);
  }

  const std::vector<Factory>& Factories() const { return _factories; }

 private:
  std::vector<Factory> _factories;
};

}  // namespace Lanternfold::Utils
