#pragma once

namespace Lanternfold::Utils {

// Builds a product C from a model M.
template <class M, class C>
class IGenericFactory {
 public:
  virtual ~IGenericFactory() = default;
  virtual bool SupportsModel(const M& model) = 0;
  virtual C Create(const M& model) = 0;
};

}  // namespace Lanternfold::Utils
