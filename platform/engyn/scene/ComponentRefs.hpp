#pragma once
#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/scene/Component.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

namespace Engyn::detail {

// Clears a component's serialized references, through its class's copy plan once it has one, so
// objects that refer to each other do not keep each other alive once cut loose.
inline void ClearComponentRefs(Component& c) {
  void* fields = dynamic_cast<void*>(&c);
  if (const FieldCopyPlan* plan = c.Class().ReadyCopyPlan())
    ClearRefFields(fields, *plan);
  else
    ClearRefFields(fields, c.Class().fields);
}

}  // namespace Engyn::detail
