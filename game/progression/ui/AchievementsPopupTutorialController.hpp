#pragma once
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The popup that explains the achievements, shown the first time the achievements screen starts.
class AchievementsPopupTutorialController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(AchievementsPopupTutorialController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* HistoryId = "id_achievements_tutorial_popup";
  static constexpr const char* TemplateName = "Tutorials/PopupTutorialAchievementsVariant";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
  template <class M>
  static void Methods(M& m) {
    m("Close", &AchievementsPopupTutorialController::Close);
  }

  // The controller of its template; none when it is missing.
  static Engyn::Ref<AchievementsPopupTutorialController> LoadPrefab();
  // Plays "btn_close", then closes.
  void Close() override;
};
