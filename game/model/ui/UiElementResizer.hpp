/*
 * Declares a behaviour that mirrors another rect; its own rect is looked up at start when Fields
 * gave none.
 */
#pragma once
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

// Keeps this element's layout equal to a reference element's.
class UiElementResizer : public Engyn::Behaviour {
  ENGYN_TYPE(UiElementResizer, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_rectTransform", _rectTransform);
    v("_reference", _reference);
  }

  // Only stores the reference; call CopyLayout to match it at once, or the copy waits for its next
  // noted change.
  void SetReference(const Engyn::Ref<Engyn::RectTransform>& reference) { _reference = reference; }
  void CopyLayout();

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  Engyn::Ref<Engyn::RectTransform> _rectTransform;
  Engyn::Ref<Engyn::RectTransform> _reference;
};
