#pragma once
#include <functional>

#include "framework/attributes/Attr.hpp"

namespace Lanternfold::Attributes {

class AttrExtensions {
 public:
  // Calls the action with the node when both are set.
  static void DoIfNotNull(const AttrPtr<Attr>& val, const std::function<void(const AttrPtr<Attr>&)>& action) {
    if (val && action) action(val);
  }
};

}  // namespace Lanternfold::Attributes
