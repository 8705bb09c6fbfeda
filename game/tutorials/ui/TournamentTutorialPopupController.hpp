#pragma once
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

// The level event's explanation, pushed from the top bar's event counter; it closes at once when
// no event runs.
class TournamentTutorialPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(TournamentTutorialPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "Tutorials/PopupTutorialTournamentVariant";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
  template <class M>
  static void Methods(M& m) {
    m("Close", &TournamentTutorialPopupController::Close);
  }

  // The controller of its template; none when it is missing.
  static Engyn::Ref<TournamentTutorialPopupController> LoadPrefab();
  // Kept open while an event runs, closed otherwise (once shown, when called before).
  void Init();
  void Close() override;
  void OnAppeared() override;

 private:
  Engyn::Routine CloseNextFrame();
  bool _closeWhenShown = false;
};
