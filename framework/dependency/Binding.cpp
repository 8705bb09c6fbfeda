#include "framework/dependency/Binding.hpp"

namespace Lanternfold::Dependency::detail {

std::string BindingText(const BindingKey& from, const char* resolution, const BindingKey& to) {
  return "[Binding " + from.ToString() + " -> " + resolution + " -> " + to.ToString() + "]";
}

}  // namespace Lanternfold::Dependency::detail
