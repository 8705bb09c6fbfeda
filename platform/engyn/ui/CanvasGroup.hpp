#pragma once
#include "platform/engyn/scene/Behaviour.hpp"

namespace Engyn {

class SceneObject;

// Alpha, interactivity and raycast blocking for a whole subtree. Groups combine down the
// tree: alpha multiplies, interactable and blocks-raycasts hold only while every group above
// allows them, up to and including the nearest group that ignores its parent groups. Only
// groups that are active and enabled count. A subtree at alpha 0 draws nothing.
class CanvasGroup final : public Behaviour {
  ENGYN_TYPE(CanvasGroup, (Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("alpha", _alpha);
    v("interactable", _interactable);
    v("blocksRaycasts", _blocksRaycasts);
    v("ignoreParentGroups", _ignoreParentGroups);
  }

  float Alpha() const { return _alpha; }
  // Clamped to [0, 1]; NaN counts as 0.
  void SetAlpha(float alpha);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool v);
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool v);
  bool IgnoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool v);

  // The combined values for an object (1 / true where no group applies).
  static float EffectiveAlpha(const SceneObject& object);
  static bool EffectiveInteractable(const SceneObject& object);
  static bool EffectiveBlocksRaycasts(const SceneObject& object);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Changed();

  float _alpha = 1.f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace Engyn
