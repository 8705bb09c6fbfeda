#pragma once
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// The title of the calendar's sticker section.
class CalendarStickersController : public Engyn::Behaviour {
  ENGYN_TYPE(CalendarStickersController, (Engyn::Behaviour))
 public:
  static constexpr const char* _kTitleTid = "curiosity_collection_title";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_title", _title);
  }

  void SetTitle();
  const Engyn::Ref<Engyn::TextLabel>& Title() const { return _title; }

 protected:
  void Start() override { SetTitle(); }

 private:
  Engyn::Ref<Engyn::TextLabel> _title;
};
