#pragma once
#include "platform/engyn/scene/Behaviour.hpp"

namespace Engyn {

// Clips the drawing of its object's descendants to its rectangle on screen. Nested masks
// intersect.
class RectMask final : public Behaviour {
  ENGYN_TYPE(RectMask, (Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Clips the descendants to the area of its object's graphic, taken as the graphic's rectangle;
// the graphic itself is drawn or not as `showMaskGraphic` says, and clips either way. Without
// an enabled graphic on its object it clips nothing.
class Mask final : public Behaviour {
  ENGYN_TYPE(Mask, (Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("showMaskGraphic", _showMaskGraphic);
  }
  bool ShowMaskGraphic() const { return _showMaskGraphic; }
  void SetShowMaskGraphic(bool v);
  // Enabled with an enabled graphic beside it.
  bool MaskEnabled() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _showMaskGraphic = true;
};

}  // namespace Engyn
