#pragma once
#include <vector>

#include "framework/utils/IGenericFactory.hpp"

namespace Lanternfold::Utils {

struct GenericFactoryExtensions {
  // One product per model, made in index order.
  template <class M, class C>
  static std::vector<C> CreateMultiple(IGenericFactory<M, C>& factory, const std::vector<M>& models) {
    std::vector<C> out;
    out.reserve(models.size());
    for (const M& m : models) out.push_back(factory.Create(m));
    return out;
  }
};

}  // namespace Lanternfold::Utils
