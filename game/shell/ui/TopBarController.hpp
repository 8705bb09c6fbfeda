#pragma once
#include "game/shell/ui/TopBarView.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The holder of a screen's top bar and its view.
class TopBarController : public Engyn::Behaviour {
  ENGYN_TYPE(TopBarController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_topBarView", _topBarView);
  }

  const Engyn::Ref<::TopBarView>& TopBarView() const { return _topBarView; }
  void SetTopBarView(Engyn::Ref<::TopBarView> view) { _topBarView = std::move(view); }

 private:
  Engyn::Ref<::TopBarView> _topBarView;
};
