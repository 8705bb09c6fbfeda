#pragma once
#include "platform/engyn/assets/ScriptableObject.hpp"

namespace Engyn {

// What a director plays. For now only its length; tracks come later.
class TimelineAsset : public ScriptableObject {
  ENGYN_TYPE(TimelineAsset, (ScriptableObject))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("duration", duration);
  }
  // NaN and negatives as 0.
  double Duration() const;

  double duration = 0.0;
};

}  // namespace Engyn
