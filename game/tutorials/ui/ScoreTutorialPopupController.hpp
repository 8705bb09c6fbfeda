#pragma once
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The popup that explains the travel points, pushed without set-up; its close button closes it.
class ScoreTutorialPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(ScoreTutorialPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "Tutorials/PopupTutorialScoreVariant";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
  template <class M>
  static void Methods(M& m) {
    m("Close", &ScoreTutorialPopupController::Close);
  }

  // The controller of the "Tutorials/PopupTutorialScoreVariant" template; none when it is missing.
  static Engyn::Ref<ScoreTutorialPopupController> LoadPrefab();
  // Plays the close sound and closes the view.
  void Close() override;
};
