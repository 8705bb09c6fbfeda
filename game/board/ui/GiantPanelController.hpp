#pragma once
#include "framework/base/Liveness.hpp"
#include "framework/gui/PinchableScrollRect.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

class GiantGameModeManager;
class GiantViewController;

// The giant mode's screen objects on the board screen: the pinchable scroll view, the rectangle
// the tiles move into, the front board and the four side arrows. The giant mode's view drives
// them; the scroll view's value change reaches the view through OnBoardMoved.
class GiantPanelController : public Engyn::Behaviour {
  ENGYN_TYPE(GiantPanelController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("TopArrow", TopArrow);
    v("BottomArrow", BottomArrow);
    v("LeftArrow", LeftArrow);
    v("RightArrow", RightArrow);
    v("GiantTileParent", GiantTileParent);
    v("GiantFrontBoard", GiantFrontBoard);
    v("GiantScrollRect", GiantScrollRect);
  }
  template <class M>
  static void Methods(M& m) {
    // Data calls carry no vector: the stored call reads the scroll position itself.
    m("OnBoardMoved", static_cast<void (GiantPanelController::*)()>(&GiantPanelController::OnBoardMoved));
  }

  // Keeps the view the board's movements go to.
  void Init(GiantGameModeManager& mode, GiantViewController& view);
  // Forgets the view, when it is the one given.
  void Release(const GiantViewController& view);
  // Forwards to the view's OnBoardMoved (nothing without a view).
  void OnBoardMoved(Engyn::Vector2 delta);
  // The same with the scroll view's position.
  void OnBoardMoved();
  // The view while it lives.
  GiantViewController* View() const { return _view.Get(); }

  Engyn::Ref<Engyn::Image> TopArrow;
  Engyn::Ref<Engyn::Image> BottomArrow;
  Engyn::Ref<Engyn::Image> LeftArrow;
  Engyn::Ref<Engyn::Image> RightArrow;
  Engyn::Ref<Engyn::RectTransform> GiantTileParent;
  Engyn::Ref<Engyn::RectTransform> GiantFrontBoard;
  Engyn::Ref<Lanternfold::UIComponents::PinchableScrollRect> GiantScrollRect;

 private:
  // The view lives in the game mode, which may go before the panel: it releases the panel when it
  // goes, and the guard reads none should it not.
  Guarded<GiantViewController> _view;
};
