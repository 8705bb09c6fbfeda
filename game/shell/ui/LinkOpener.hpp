#pragma once
#include "platform/engyn/events/EventHandlers.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/ui/Canvas.hpp"

// Opens the link of its label's rich text under the pointer when the label is clicked.
class LinkOpener : public Engyn::Behaviour, public Engyn::IPointerClickHandler {
  ENGYN_TYPE(LinkOpener, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_canvas", _canvas);
  }

  void OnPointerClick(Engyn::PointerEventData& eventData) override;

 private:
  Engyn::Ref<Engyn::Canvas> _canvas;
};
