#pragma once
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The label above the letter wheel showing the word being traced, then its result.
class WordPreview : public Engyn::Behaviour {
  ENGYN_TYPE(WordPreview, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_backgroundRectTransform", _backgroundRectTransform);
  }

  const Engyn::Ref<Engyn::RectTransform>& BackgroundRectTransform() const { return _backgroundRectTransform; }

 private:
  Engyn::Ref<Engyn::RectTransform> _backgroundRectTransform;
};
