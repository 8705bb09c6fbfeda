#pragma once
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The popup that explains the daily calendar, shown once.
class CalendarPopupTutorialController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(CalendarPopupTutorialController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* HistoryId = "id_calendar_tutorial_popup";
  static constexpr const char* TemplateName = "Tutorials/PopupTutorialCalendarVariant";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
  template <class M>
  static void Methods(M& m) {
    m("Close", &CalendarPopupTutorialController::Close);
  }

  // The controller of its template; none when it is missing.
  static Engyn::Ref<CalendarPopupTutorialController> LoadPrefab();
  void Close() override;
};
