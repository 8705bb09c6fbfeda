#pragma once
#include "game/shell/ui/IFxModifier.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

// Scales each effect made under its object to the object's rectangle, keeping the effect's shape.
class FxPreserveAspectRatioScaler : public Engyn::Behaviour, public IFxModifier {
  ENGYN_TYPE(FxPreserveAspectRatioScaler, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_referenceSize", _referenceSize);
  }

  void ModifyFx(Engyn::SceneObject& fx) override;
  // The smaller side of the rectangle against the reference's; 1 without a reference size.
  float GetFxScale() const;

  void SetReferenceSize(Engyn::Vector2 size) { _referenceSize = size; }

 private:
  Engyn::Vector2 _referenceSize;
};
