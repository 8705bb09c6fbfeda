#pragma once
#include <vector>

#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::Utils {

// On a view factory's parent: fixes the candidate views, in order.
class ViewFactoryConfigurer : public Engyn::Behaviour {
  ENGYN_TYPE(ViewFactoryConfigurer, (Engyn::Behaviour))
 public:
  std::vector<Engyn::Ref<Engyn::Behaviour>> Views;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("Views", Views, Engyn::Access::Public);
  }
};

}  // namespace Lanternfold::Utils
