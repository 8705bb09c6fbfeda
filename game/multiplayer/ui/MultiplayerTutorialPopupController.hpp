#pragma once
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The duel's explanation, pushed from the top bar's trophies button.
class MultiplayerTutorialPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(MultiplayerTutorialPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "Tutorials/PopupTutorialMultiplayerVariant";
  static constexpr const char* HistoryId = "id_multiplayer_tutorial_popup";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
  template <class M>
  static void Methods(M& m) {
    m("Close", &MultiplayerTutorialPopupController::Close);
  }

  // The controller of its template; none when it is missing.
  static Engyn::Ref<MultiplayerTutorialPopupController> LoadPrefab();
  void Close() override;
};
